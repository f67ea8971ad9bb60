#pragma once
// The custom crayon store in cloud-save records: one text record "CrayonColor_<page id>" per
// page holding its crayon data as JSON. Nothing in the app constructs it; start-up registers the
// local store.
//
// Its answers come from reactive streams: the work starts when an operation is called and the
// answer is there once the stream has completed. A record that is missing, or a pull or push
// that ends in an error, ends the operation with no (or an empty list) and an error line.
#include <memory>
#include <string>
#include <vector>

#include "app/cloudsave/i_record.h"
#include "coloring/stores/i_custom_crayon_repository.h"
#include "engine/math/color.h"
#include "engine/rx/yield_instruction.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class RemoteCustomCrayonRepository : public ICustomCrayonRepository {
public:
    static constexpr int MaxCrayons = 30;

    // The page's colours as RRGGBBAA texts, at most MaxCrayons; once full, the colour at
    // nextSlot is the one the next save overwrites.
    struct CrayonData {
        std::vector<std::string> colors;
        int nextSlot = 0;

        void Add(const engine::Color& color);
        std::string ToJson() const;
        // An empty text gives new data; text that is not crayon data throws.
        static CrayonData FromJson(const std::string& text);
    };

    explicit RemoteCustomCrayonRepository(
        std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository> repository);

    SingleValueEnumerator<bool> Save(const engine::Color& color,
                                     const std::string& pageId) override;
    // In stored order; texts that do not parse as colours are left out.
    SingleValueEnumerator<std::vector<engine::Color>> Get(const std::string& pageId) override;

    static std::string RecordKey(const std::string& pageId) { return "CrayonColor_" + pageId; }

private:
    std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository> repository_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
