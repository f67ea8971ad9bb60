#pragma once
// Event ids, sent by their names (core/util/enum_name.h).
namespace Tamblin::Analytics {

enum class AnalyticsEventId {
    none = 0,
    pack_entered = 1,
    pack_exited = 2,
    age_gate_parent_center_succeeded = 5,
    age_gate_parent_center_failed = 6,
};

}  // namespace Tamblin::Analytics
