#pragma once
// Reports a pack scene's view under names built from the English texts of its section and
// title terms, so the reports read the same whatever language the child plays in.
#include <string>

#include "engine/scene/scene_object.h"

namespace Tamblin {

class ReportingDataCollector : public engine::GameBehaviour {
    ENGINE_OBJECT(ReportingDataCollector, engine::GameBehaviour)
public:
    // Called by scene content.
    void ReportSceneView();

    // Editor data; set before the component wakes.
    const std::string& ActivitySectionId() const { return activitySectionId; }
    void SetActivitySectionId(std::string term) { activitySectionId = std::move(term); }
    const std::string& ActivityTitleId() const { return activityTitleId; }
    void SetActivityTitleId(std::string term) { activityTitleId = std::move(term); }

    const std::string& englishSceneId() const { return englishSceneId_; }
    const std::string& englishActivityId() const { return englishActivityId_; }

    // The English text of a term with blanks turned into "_", or "UNDEFINED" without one.
    static std::string EnglishId(const std::string& term);

protected:
    void Awake() override;

private:
    std::string activitySectionId;
    std::string activityTitleId;
    std::string englishSceneId_;
    std::string englishActivityId_;
};

}  // namespace Tamblin
