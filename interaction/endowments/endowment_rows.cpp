#include "interaction/endowments/endowment_rows.h"

namespace Game::Interaction::Endowments {

// The list is built on the first call, so static initialisers in different source files can
// register rows in any order.
EndowmentRows& EndowmentRows::Instance() {
    static EndowmentRows rows;
    return rows;
}

}  // namespace Game::Interaction::Endowments
