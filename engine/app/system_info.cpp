#include "engine/app/system_info.h"

namespace engine {

SystemInfo::State& SystemInfo::state() {
    static State s;
    return s;
}

}  // namespace engine
