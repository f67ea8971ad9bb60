#pragma once
// The check an affordance makes before it runs: it orders each template's candidates and then
// accepts or refuses each complete combination. One evaluator object serves every actor that
// references its affordance, so actors inject and uninject it as they are registered.
#include <memory>
#include <vector>

namespace engine {
class DiContainer;
}
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Actors::Actions::Collections {
class ActionInfo;
}

namespace Game::Interaction::Affordances {

struct ActorTemplate;

class IPreconditionEvaluator {
public:
    virtual ~IPreconditionEvaluator() = default;
    virtual void Inject(engine::DiContainer& container) = 0;
    virtual void Uninject(engine::DiContainer& container) = 0;
    // `candidates` (never empty) passed the template's filters; the order left in it is the
    // order in which they are tried.
    virtual void OrderActors(Actors::IActor* owner, const ActorTemplate& actorTemplate,
                             std::vector<Actors::IActor*>& candidates) = 0;
    virtual bool Evaluate(
        const std::shared_ptr<Actors::Actions::Collections::ActionInfo>& actionInfo) = 0;
};

}  // namespace Game::Interaction::Affordances
