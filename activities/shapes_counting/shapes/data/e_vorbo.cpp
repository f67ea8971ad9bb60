/*
 * Maps a hero to its name; the returned view points at a string literal, so it stays valid for the
 * whole run.
 */
#include "activities/shapes_counting/shapes/data/e_vorbo.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

std::string_view VorboName(eVorbo vorbo) {
    switch (vorbo) {
        case eVorbo::Zinni:
            return "Zinni";
        case eVorbo::Bunjo:
            return "Bunjo";
        case eVorbo::Pibbo:
            return "Pibbo";
    }
    return "Unknown";
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
