#pragma once
// The flick menu's focus and settle events: the toolkit's content-bound event with one int,
// without additions (a call in content may take the raised panel index).
#include "engine/events/persistent_call_list.h"

namespace Tamblin::UI {

using MyIntEvent = engine::PersistentCallListOf<int>;

}  // namespace Tamblin::UI
