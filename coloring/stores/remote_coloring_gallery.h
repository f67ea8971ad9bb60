#pragma once
// The picture store in cloud-save records: the list of saved pictures in the text record
// "ColoringGalleryMetadata" (at most MaxAmount, oldest first) and, per picture number n, the URI
// records "ui_n", "composite_n" and "color_n" pushed with the location of a JPEG file. Numbers
// wrap after MaxAmount saves, so a save writes over the records of the entry it drops. Nothing in
// the app constructs it; start-up registers the local store.
//
// Its answers come from reactive streams: the work starts when an operation is called and the
// answer is there once the stream has completed. Without a metadata record an operation fails
// with "Could not get metadata record", raised in the routine that waits on it. A missing
// picture record, or a pull or push that ends in an error, ends the operation with no, an empty
// list or the no-picture item, and an error line.
#include <memory>
#include <string>
#include <vector>

#include "app/cloudsave/i_record.h"
#include "coloring/stores/gallery_item.h"
#include "coloring/stores/gallery_save_request.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/wait_for_value_observable_extensions.h"
#include "engine/rx/yield_instruction.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class RemoteColoringGallery : public IColoringGallery {
public:
    static constexpr int MaxAmount = 20;
    static constexpr int jpegQuality = 75;
    static constexpr const char* MetadataKey = "ColoringGalleryMetadata";

    explicit RemoteColoringGallery(
        std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository> repository);

    SingleValueEnumerator<bool> Save(const GallerySaveRequest& request) override;
    // The oldest `max` pictures, handed back newest of them first.
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int max) override;
    // The newest picture of the page, or the no-picture item.
    SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                              const std::string& category) override;

    template <class T>
    static CloudWaitStream<T> TryAfterConflict(
        CloudWaitStream<T> source, std::function<CloudWaitStream<T>(CloudWait<T>)> retry) {
        return WaitForValueObservableExtensions::TryAfterConflict<T>(std::move(source),
                                                                     std::move(retry));
    }

    // What the operations share: the repository and the metadata record once looked up.
    struct Shared {
        std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository> repository;
        std::shared_ptr<Quillmoth::CloudSave::IRecordOf<std::string>> metadataRecord;
    };

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
