/*
 * Runs a puzzle board's tiles and the parts standing on them, from spawning through a run to a
 * reset. The controller asks the factory for a tile's part, the factory takes a template from the
 * current hero's entry through the provider, and the new part is stored both on its tile and in
 * the controller's list. Portals and switches find their partners through the part stored on the
 * tile, so linking has to follow spawning, and DressBoard reads the same field. Runs and resets go
 * through the controller's list, and the parts answer with animator triggers, sounds and tweens.
 */
#include "activities/coding/coding/board.h"

#include <fmt/format.h>

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/progress/configs.h"
#include "activities/coding/progress/progress.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"

namespace Game::Levels::Activities::VorboCoding::Coding {

using Core::Util::GDebug::GDebug;

namespace {
// Seconds of rest before a glow pulse, the first one included.
constexpr float kGlowDelay = 5.0f;
// These two names must match properties of the floor model's shader: the strength is rewritten on
// each glow step, the colour once when the model is set.
constexpr const char* kColorStrength = "_ColorStrength";
constexpr const char* kColor = "_Color";

// Stops a tween and drops the owner's pointer to it, so a later call finds nothing left to kill. A
// template because it serves both plain tweens and sequences; an empty pointer is accepted.
template <class T>
void KillTween(std::shared_ptr<T>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}
// Looks the value up in its EnumNames table. A value without a row comes back as its number, so a
// TileType of 7 would read "7" in a log message instead of failing.
template <class E>
std::string NameOf(E value) {
    for (const auto& [v, name] : engine::EnumNames<E>::Get())
        if (v == value) return name;
    return std::to_string(static_cast<int>(value));
}
std::string HeroName(CharacterType hero) {
    return NameOf(hero);
}
}  // namespace

std::string ToString(TileType type) {
    return NameOf(type);
}

// ---- Tile ----

void Tile::SetNeighbours(std::vector<TileNeighbours> neighbours) {
    // Replaces the old links rather than adding to them.
    Neighbours = std::move(neighbours);
    // A root already set in content wins over the first child. A tile with no children keeps an
    // empty ModelRoot, and DressBoard then gives it no floor model.
    if (!ModelRoot && transform()->childCount() > 0) ModelRoot = transform()->GetChild(0);
}

Tile* Tile::GetNeighbour(TileNeighbourDirection direction) const {
    for (const auto& link : Neighbours)
        if (link.direction == direction) return link.tile.get();
    return nullptr;
}

void Tile::OnModelChanged(engine::Transform* model, const engine::Color& colour) {
    // A null model clears the renderer; WriteGlow then still records the value but has no material
    // to write it to.
    renderer_ = model ? model->GetComponentInChildren<engine::Renderer>() : nullptr;
    if (renderer_)
        if (auto* material = renderer_->material()) material->SetColor(kColor, colour);
}

void Tile::WriteGlow(float value) {
    // The value is kept even without a renderer, since SetGlowAvailability starts its next tween
    // from it.
    glowValue_ = value;
    if (renderer_)
        if (auto* material = renderer_->material()) material->SetFloat(kColorStrength, value);
}

void Tile::KillGlow() {
    KillTween(glowTween_);
}

// Moves the glow from its present value, so switching on or off in the middle of a pulse causes no
// jump. The duration is for the full range from 0 to 1 and is scaled by the distance left, which
// keeps the speed constant.
void Tile::SetGlowAvailability(bool on, float duration) {
    // The old tween has to stop first, or two tweens would write the same value in turn.
    KillGlow();
    engine::Ref<Tile> self = this;
    // The tween may outlive the tile, so the callback tests its reference before writing.
    auto write = [self](float v) {
        if (self) self->WriteGlow(v);
    };
    if (!on) {
        // With a glow of 0.25 and a duration of 2, the fade takes 0.25 * 2 = 0.5 s, and it starts
        // without the delay used for pulses.
        glowTween_ = engine::TweenFloat(glowValue_, 0, glowValue_ * duration, write);
        return;
    }
    // From 0.25 with a duration of 2, the rise takes 0.75 * 2 = 1.5 s.
    auto tween = engine::TweenFloat(glowValue_, 1, (1 - glowValue_) * duration, write);
    tween->SetDelay(kGlowDelay);
    // Two yoyo loops make one pulse: up to 1, then back to the value the tween started from, which
    // is not necessarily 0.
    tween->SetLoops(2, engine::LoopType::Yoyo);
    // A finished tween must stay alive here, because the completion callback restarts it.
    tween->SetAutoKill(false);
    // One pulse a cycle for as long as the glow is on: the tween starts over, delay included.
    std::weak_ptr<engine::Tween> weak = tween;
    // The callback holds the tween weakly: a shared pointer stored inside the tween's own callback
    // would make it own itself and never be freed.
    tween->OnComplete([weak] {
        if (auto t = weak.lock()) t->Restart(true);
    });
    glowTween_ = tween;
}

void Tile::OnExit() {
    if (glowTween_ && glowTween_->IsActive()) glowTween_->Complete();
}

void Tile::OnDestroy() {
    KillGlow();
}

// ---- Parts ----

void TileInteractiveComponent::OnReset() {
    if (animation) animation->Rewind(true);
}

void TileInteractiveComponent::SetAnimator(engine::Animator* value) {
    animator = value;
}

void TileInteractiveComponent::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void TileInteractiveComponent::React(const char* trigger, const std::string& sound) {
    if (!animator) return;
    Trigger(trigger);
    PlayAt(sound);
}

// Shared reset of buttons and obstacles. The base OnReset is named explicitly because their own
// OnReset calls this method; a plain virtual call would recurse without end.
void TileInteractiveComponent::CloseAgain() {
    TileInteractiveComponent::OnReset();
    // A part that is still closed gets no "Reset" trigger. One that was opened by a press or an
    // unlock is triggered and marked blocked again.
    if (isBlocked) return;
    Trigger("Reset");
    isBlocked = true;
}

// Plays at the part's place, while Play gives no position. In both, a missing audio manager or an
// empty key simply means silence.
void TileInteractiveComponent::PlayAt(const std::string& key) {
    if (audioManager && !key.empty()) audioManager->PlayAtTransform(key, transform());
}

void TileInteractiveComponent::Play(const std::string& key) {
    if (audioManager && !key.empty()) audioManager->PlaySound(key);
}

// Opens the button at once but leaves the obstacles to the routine, which waits for the press
// animation first. The cleared flag is also what makes a later reset send the "Reset" trigger.
void BoardButton::Press(std::function<void()> onCompleted, float completionDelay) {
    if (onPressParticles) onPressParticles->Play();
    isBlocked = false;
    PlayAt(interactionSound);
    // A new press replaces one still in progress, so two routines never count down for the same
    // button and the earlier press's callback is not reached.
    if (pressRoutine_.running()) StopCoroutine(pressRoutine_);
    pressRoutine_ = StartCoroutine(PressRoutine(std::move(onCompleted), completionDelay));
}

// The callback is taken by value, so it lives in the coroutine's frame across the waits; a
// reference could dangle once Press has returned. With a press of 1.25 s, an unlock of 0.8 s and a
// completion delay of 0.5 s, it runs after about 2.55 s; with no blocked obstacle, after about
// 1.75 s.
engine::Routine BoardButton::PressRoutine(std::function<void()> onCompleted,
                                          float completionDelay) {
    Trigger("Action");
    co_await engine::WaitForSeconds(buttonPressAnimationDuration);
    bool anyBlocked = false;
    // Checked only after the press animation, so an obstacle opened in the meantime counts as
    // open. Slots may be empty, as Connect keeps one for a tile without an obstacle.
    for (auto& obstacle : connectedObstacles)
        if (obstacle && obstacle->IsBlocked()) anyBlocked = true;
    if (anyBlocked) {
        // Unlock ignores obstacles that are already open, so the whole list can be told without
        // replaying their animation or sound.
        for (auto& obstacle : connectedObstacles)
            if (obstacle) obstacle->Unlock();
        // The obstacles open together, so there is one wait, and its length comes from the first
        // slot alone. An empty first slot means no wait.
        BoardObstacle* first = connectedObstacles.empty() ? nullptr : connectedObstacles[0].get();
        if (first) co_await engine::WaitForSeconds(first->UnlockActionDuration);
    }
    co_await engine::WaitForSeconds(completionDelay);
    if (onCompleted) onCompleted();
}

// Builds the list anew from the parts now standing on the tiles, so the obstacles must be spawned
// before this call. A null tile silently gives an empty slot; a tile whose part is not an obstacle
// is logged and gives one too, which keeps the slots in step with the tiles.
void BoardButton::Connect(const std::vector<engine::Ref<Tile>>& tiles) {
    connectedObstacles.clear();
    for (const auto& tile : tiles) {
        auto* obstacle =
            tile ? dynamic_cast<BoardObstacle*>(tile->InteractiveComponent.get()) : nullptr;
        if (tile && !obstacle)
            GDebug::LogError("[BoardButton] The switch " + sceneObject()->name() +
                             " lists the tile " + tile->sceneObject()->name() +
                             ", which is not an obstacle");
        connectedObstacles.emplace_back(obstacle);
    }
}

void BoardButton::OnTap() {
    React("OnTouch", tapSound);
}

void BoardButton::OnReset() {
    CloseAgain();
    // Without this, a press cut off by the reset would go on to unlock the obstacles and call
    // back.
    if (pressRoutine_.running()) StopCoroutine(pressRoutine_);
}

void BoardButton::OnDestroy() {
    if (pressRoutine_.running()) StopCoroutine(pressRoutine_);
}

void BoardObstacle::Unlock() {
    // Makes repeated calls harmless: the trigger and the sound belong to the change from closed to
    // open.
    if (!isBlocked) return;
    isBlocked = false;
    Trigger("Action");
    PlayAt(deactivateSound);
}

// Only feedback: the obstacle stays blocked.
void BoardObstacle::Push() {
    React("Blocked", blockedSound);
}

void BoardObstacle::OnTap() {
    React("OnTouch", tapSound);
}

void BoardObstacle::OnReset() {
    CloseAgain();
}

// The partner is read from the tile's part at this moment, so both portals of a pair must be
// spawned first. If the tile carries no portal, ConnectedTile is still set and ConnectedPortal is
// empty.
void BoardPortal::Connect(Tile* tile) {
    ConnectedTile = tile;
    ConnectedPortal = tile ? dynamic_cast<BoardPortal*>(tile->InteractiveComponent.get()) : nullptr;
}

void BoardPortal::Interact(bool entering) {
    Play(entering ? onEnter : onExit);
}

void BoardPrize::SetParts(engine::Transform* itemModel, engine::ParticleSystem* itemParticles,
                          engine::SceneObject* itemShadows) {
    model = itemModel;
    particles = itemParticles;
    shadows = itemShadows;
}

void BoardPrize::Awake() {
    if (model) initialModelScale_ = model->localScale().x;
}

// Falls back to one second, as the settings are an optional injection.
float BoardPrize::TransitionDuration() const {
    return gameSettings ? gameSettings->CodingTransitionDuration() : 1.0f;
}

void BoardPrize::Interact(std::function<void()> onCompleted) {
    if (particles) {
        // The model may have moved away from the particles, for instance by the run offset, so the
        // burst is brought to where the model is now.
        if (model) particles->transform()->SetPosition(model->position());
        particles->Play();
    }
    Play(interactionSound);
    if (audioManager) audioManager->OnChallengeCompleted();
    // A prize that stays on the board, or has no model to shrink, finishes at once: the callback
    // runs inside this call. Otherwise it runs after disappearDuration, 0.5 s by default, so
    // callers must cope with both.
    if (!CanBePickedUp || !model) {
        if (onCompleted) onCompleted();
        return;
    }
    auto shrink = engine::TweenScale(model.get(), 0.0f, disappearDuration);
    shrink->SetEase(engine::Ease::OutQuad);
    if (onCompleted) shrink->OnComplete(std::move(onCompleted));
    // Kept as the part's animation so that Animation() hands out the running shrink.
    animation = shrink;
}

void BoardPrize::Collect(engine::Transform* parent) {
    if (!CanBePickedUp) return;
    if (particlesFollowItemOnCollect && particles) particles->transform()->SetParent(parent, false);
    if (model) {
        // The parent is changed before scale, rotation and position are set, because those three
        // are local to the new parent: the model ends up centred on it, unrotated, at
        // scaleOnCollect.
        model->SetParent(parent, false);
        model->SetLocalScale(engine::Vector3::one() * scaleOnCollect);
        model->SetLocalRotation(engine::Quaternion::identity());
        model->SetLocalPosition(engine::Vector3::zero());
    }
    if (shadows) shadows->SetActive(false);
}

// Builds one sequence in which the parts that exist move side by side to the same world position.
// The sequence is only returned, not stored, so the caller has to keep it if it must be stopped
// later.
engine::SequencePtr BoardPrize::Push(const engine::Vector3& endPosition, float duration) {
    auto seq = engine::Tween::NewSequence();
    auto add = [&](engine::Transform* t, bool first) {
        auto move = engine::TweenMove(t, endPosition, duration);
        move->SetEase(engine::Ease::Linear);
        if (first)
            seq->Append(move);
        else
            seq->Join(move);
    };
    // Tracks the first part that exists, not the first in the list: without a model the shadows
    // are appended and the particles join them. A join needs an appended move to run alongside.
    bool first = true;
    for (engine::Transform* t :
         {model ? model.get() : nullptr, shadows ? shadows->transform() : nullptr,
          particles ? particles->transform() : nullptr}) {
        if (!t) continue;
        add(t, first);
        first = false;
    }
    return seq;
}

void BoardPrize::OnTap() {
    Trigger("Touch");
    PlayAt(tapSound);
}

void BoardPrize::KillRunSequence() {
    KillTween(runSequence_);
}

// Shifts the model and its shadows along z when a run begins; the particles stay, as Interact
// places them itself. OnReset undoes the shift.
void BoardPrize::OnRunModeEntered() {
    KillRunSequence();
    const float d = TransitionDuration();
    const engine::Vector3 back{0, 0, -RepositionOffsetOnRun};
    auto seq = engine::Tween::NewSequence();
    bool first = true;
    for (engine::Transform* t :
         {model ? model.get() : nullptr, shadows ? shadows->transform() : nullptr}) {
        if (!t) continue;
        // The target is counted from the present position: with an offset of 0.5, a model at z 3
        // glides to z 2.5.
        auto move = engine::TweenMove(t, t->position() + back, d);
        move->SetEase(engine::Ease::Linear);
        if (first)
            seq->Append(move);
        else
            seq->Join(move);
        first = false;
    }
    // A prize that is not picked up never goes through Collect, so it takes scaleOnCollect here,
    // during the glide. The join is valid because an existing model has already appended its move
    // above.
    if (!CanBePickedUp && model) seq->Join(engine::TweenScale(model.get(), scaleOnCollect, d));
    runSequence_ = seq;
}

void BoardPrize::OnReset() {
    // The run's glide must be stopped first, or it would pull the parts away while the new
    // sequence brings them back.
    KillRunSequence();
    // The prize's own transform is not moved by the run, only its parts are, so its position
    // serves as the home to return to.
    runSequence_ = Push(transform()->position(), TransitionDuration());
}

void BoardPrize::OnDestroy() {
    // Otherwise the sequence could go on moving the parts after the prize is gone.
    KillRunSequence();
}

// ---- Dressing ----

const BoardElements* BoardElementsPrefabsProvider::Current() {
    BoardElementsConfig* config = assets ? assets->BoardElements() : nullptr;
    const CharacterType hero = infoProvider ? infoProvider->CurrentCharacter() : CharacterType{};
    if (config)
        for (const auto& entry : config->elements)
            if (entry.type == hero) return &entry;
    GDebug::LogError(fmt::format("[BoardElementsPrefabsProvider] No board elements for hero {}",
                                 HeroName(hero)));
    return nullptr;
}

// Null has two meanings here: the hero has no entry, which Current has logged, or the type is
// Common, which has no templates and is no error.
const std::vector<engine::Ref<engine::SceneObject>>* BoardElementsPrefabsProvider::ListOf(
    TileType type) {
    const BoardElements* e = Current();
    if (!e) return nullptr;
    switch (type) {
        case TileType::Destination:
            return &e->prizeVariants;
        case TileType::Portal:
            return &e->portals;
        case TileType::Obstacle:
            return &e->simpleObstacles;
        case TileType::Switch:
            return &e->switches;
        case TileType::Common:
            break;
    }
    return nullptr;
}

engine::SceneObject* BoardElementsPrefabsProvider::Pick(TileType type, int index) {
    const auto* list = ListOf(type);
    if (!list) return nullptr;
    const int count = static_cast<int>(list->size());
    // Must come before the random pick below, which needs at least one entry to choose from.
    if (count == 0) {
        GDebug::LogError(fmt::format(
            "[BoardElementsPrefabsProvider] No {} templates for hero {}", ToString(type),
            HeroName(infoProvider ? infoProvider->CurrentCharacter() : CharacterType{})));
        return nullptr;
    }
    // With three templates, indices 0 to 2 are taken as given, while -1 or 3 gives a random one.
    // The range's upper bound has to be exclusive, since the result indexes the list.
    if (index < 0 || index >= count) index = engine::Random::Range(0, count);
    return (*list)[static_cast<std::size_t>(index)].get();
}

engine::SceneObject* BoardElementsPrefabsProvider::GetCharacter() {
    const BoardElements* e = Current();
    return e ? e->character.get() : nullptr;
}
engine::SceneObject* BoardElementsPrefabsProvider::GetPrize(int index) {
    return Pick(TileType::Destination, index);
}
engine::SceneObject* BoardElementsPrefabsProvider::GetSimpleObstacle(int index) {
    return Pick(TileType::Obstacle, index);
}
engine::SceneObject* BoardElementsPrefabsProvider::GetPortal(int index) {
    return Pick(TileType::Portal, index);
}
engine::SceneObject* BoardElementsPrefabsProvider::GetSwitch(int index) {
    return Pick(TileType::Switch, index);
}
engine::SceneObject* BoardElementsPrefabsProvider::GetPrefabByType(TileType type, int index) {
    return type == TileType::Common ? nullptr : Pick(type, index);
}
// An empty list counts as 0 without a log entry; the error comes from Pick when a template is
// actually requested.
int BoardElementsPrefabsProvider::GetAmountOfPrefabs(TileType type) {
    const auto* list = ListOf(type);
    return list ? static_cast<int>(list->size()) : 0;
}
// A setting of the whole config, not of one hero, so it does not need an entry for the current
// hero. Without a config it is on.
bool BoardElementsPrefabsProvider::OneObstaclesTypePerChallenge() {
    BoardElementsConfig* config = assets ? assets->BoardElements() : nullptr;
    return config ? config->oneObstaclesTypePerChallenge : true;
}
engine::SceneObject* BoardElementsPrefabsProvider::GetTileModel() {
    const BoardElements* e = Current();
    return e ? e->tileModel.get() : nullptr;
}
engine::SceneObject* BoardElementsPrefabsProvider::GetBackground() {
    const BoardElements* e = Current();
    return e ? e->background.get() : nullptr;
}
// White when the hero has no entry, so callers always get a usable colour.
engine::Color BoardElementsPrefabsProvider::GetGlowColor() {
    const BoardElements* e = Current();
    return e ? e->tileGlowColor : engine::Color{1, 1, 1, 1};
}

// The template follows from the tile's Type, so the Type must be set before spawning. Null means
// that an argument or dependency is absent, that there is no template, or that the template has no
// part.
TileInteractiveComponent* TileInteractiveComponentFactory::Create(Tile* tile, int index) {
    if (!tile || !prefabsProvider || !container) return nullptr;
    engine::SceneObject* tpl = prefabsProvider->GetPrefabByType(tile->Type, index);
    if (!tpl) return nullptr;
    engine::SceneObject* made = container->InstantiateTemplate(tpl, tile->transform());
    made->transform()->SetPositionAndRotation(tile->transform()->position(),
                                              engine::Quaternion::identity());
    auto* part = made->GetComponent<TileInteractiveComponent>();
    if (!part) {
        GDebug::LogError("[TileInteractiveComponent.Factory] The template " + tpl->name() +
                         " has no tile part");
        // The copy was already placed on the tile, so it has to be removed or it would stay there
        // as scenery that no run or reset reaches.
        engine::Object::Destroy(made);
    }
    return part;
}

// Replaces only the lists of tiles; parts spawned earlier stay in interactiveComponents and on
// their tiles.
void InteractiveTilesController::SetTiles(Tile* prize, std::vector<engine::Ref<Tile>> obstacles,
                                          std::vector<TilePair> portals,
                                          std::vector<TileGroup> switches) {
    prizeTile = prize;
    simpleObstaclesTiles = std::move(obstacles);
    connectedPortalTiles = std::move(portals);
    connectedSwitchesTiles = std::move(switches);
}

// The one place where a part is registered, on its tile for linking and in the list for runs and
// resets. A failed creation leaves both untouched, and the callers test for null.
TileInteractiveComponent* InteractiveTilesController::Spawn(Tile* tile, int index) {
    TileInteractiveComponent* part = factory && tile ? factory->Create(tile, index) : nullptr;
    if (!part) return nullptr;
    tile->InitInteraction(part);
    interactiveComponents.emplace_back(part);
    return part;
}

void InteractiveTilesController::SpawnPrize() {
    if (!prizeTile || !prefabsProvider) return;
    const int count = prefabsProvider->GetAmountOfPrefabs(prizeTile->Type);
    // With no templates the call still goes ahead with index 0, which lets Pick log the missing
    // hero and type.
    Spawn(prizeTile.get(), count > 0 ? engine::Random::Range(0, count) : 0);
}

void InteractiveTilesController::SpawnSimpleObstacles() {
    if (simpleObstaclesTiles.empty() || !prefabsProvider) return;
    const int count = prefabsProvider->GetAmountOfPrefabs(TileType::Obstacle);
    // Drawn once before the loop, so that when the config asks for one obstacle type per
    // challenge, the obstacles all share the same template.
    const int r = count > 0 ? engine::Random::Range(0, count) : 0;
    const int index = prefabsProvider->OneObstaclesTypePerChallenge() ? r : 0;
    for (auto& tile : simpleObstaclesTiles) Spawn(tile.get(), index);
}

// Pair i asks for template i at both ends, so pair 0 takes the first portal template and pair 1
// the second. Matching ends are assured as long as the list has more than i entries.
void InteractiveTilesController::SpawnConnectedPortals() {
    for (std::size_t i = 0; i < connectedPortalTiles.size(); ++i) {
        const auto& pair = connectedPortalTiles[i];
        auto* a = dynamic_cast<BoardPortal*>(Spawn(pair.Item1.get(), static_cast<int>(i)));
        auto* b = dynamic_cast<BoardPortal*>(Spawn(pair.Item2.get(), static_cast<int>(i)));
        // Linked only after both spawns, because Connect looks up the part on the other tile. If
        // one spawn failed, the other portal still learns its partner's tile.
        if (a) a->Connect(pair.Item2.get());
        if (b) b->Connect(pair.Item1.get());
    }
}

// The order matters: the button comes first so obstacles can point back to it, then the listeners,
// and Connect last because it reads their parts from the tiles. The group's index picks the
// template for the button and its obstacles alike.
void InteractiveTilesController::SpawnConnectedSwitches() {
    for (std::size_t i = 0; i < connectedSwitchesTiles.size(); ++i) {
        const auto& group = connectedSwitchesTiles[i];
        auto* button = dynamic_cast<BoardButton*>(Spawn(group.Notifier.get(), static_cast<int>(i)));
        for (const auto& tile : group.Listeners)
            if (auto* obstacle =
                    dynamic_cast<BoardObstacle*>(Spawn(tile.get(), static_cast<int>(i))))
                obstacle->Button = button;
        if (button) button->Connect(group.Listeners);
    }
}

void InteractiveTilesController::OnRun() {
    // Walks a copy, so a part that causes another spawn while reacting cannot invalidate the loop.
    // The null test skips parts destroyed since they were spawned. OnReset does the same.
    auto parts = interactiveComponents;
    for (auto& part : parts)
        if (part) part->OnRunModeEntered();
}

void InteractiveTilesController::OnReset() {
    auto parts = interactiveComponents;
    for (auto& part : parts)
        if (part) part->OnReset();
}

// Call it after the parts are spawned and the model roots set: it asks the part on a tile whether
// it replaces the floor, and skips the new floor where ModelRoot is empty.
void DressBoard(Board& board, engine::Transform* backgroundRoot, IBoardModelsProvider& models) {
    if (backgroundRoot)
        if (engine::SceneObject* background = models.GetBackground()) {
            engine::Instantiate(background, backgroundRoot->position(),
                                engine::Quaternion::identity(), backgroundRoot);
        }
    engine::SceneObject* tileModel = models.GetTileModel();
    const engine::Color glow = models.GetGlowColor();
    for (auto& tile : board.Tiles) {
        if (!tile) continue;
        engine::Transform* root = tile->ModelRoot.get();
        // The new floor goes where the placeholder stood; the root's own position is used when
        // there is no placeholder.
        engine::Vector3 at = root ? root->position() : tile->transform()->position();
        if (root && root->childCount() > 0) {
            engine::Transform* placeholder = root->GetChild(0);
            at = placeholder->position();
            // Gone at once: a new model must be the root's first child.
            placeholder->SetParent(nullptr);
            engine::Object::Destroy(placeholder->sceneObject());
        }
        // Tested after the placeholder is removed, so a part that brings its own floor does not
        // stand on the old one.
        if (tile->InteractiveComponent && tile->InteractiveComponent->OverrideTileModel()) continue;
        // A hero without a tile model still loses the placeholders, as they were taken away above.
        if (!tileModel || !root) continue;
        auto* model = engine::Instantiate(tileModel, at, engine::Quaternion::identity(), root);
        // Only the destination is given a glow renderer, so turning the glow on for another kind
        // of tile shows nothing.
        if (tile->Type == TileType::Destination) tile->OnModelChanged(model->transform(), glow);
    }
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding

namespace vcc = Game::Levels::Activities::VorboCoding::Coding;

// A new TileType value needs a row here, or NameOf prints its number. The table is a
// function-local static, built on first use, so it is ready even for code that runs during static
// initialisation.
const std::vector<std::pair<vcc::TileType, const char*>>& engine::EnumNames<vcc::TileType>::Get() {
    using T = vcc::TileType;
    static const std::vector<std::pair<T, const char*>> names = {{T::Common, "Common"},
                                                                 {T::Destination, "Destination"},
                                                                 {T::Portal, "Portal"},
                                                                 {T::Obstacle, "Obstacle"},
                                                                 {T::Switch, "Switch"}};
    return names;
}

const std::vector<std::pair<vcc::TileNeighbourDirection, const char*>>&
engine::EnumNames<vcc::TileNeighbourDirection>::Get() {
    using T = vcc::TileNeighbourDirection;
    // Rows are matched by value, not by position, so their order is free.
    static const std::vector<std::pair<T, const char*>> names = {
        {T::Up, "Up"}, {T::Right, "Right"}, {T::Down, "Down"}, {T::Left, "Left"}};
    return names;
}

// The registrations tie quoted names to members, and the two can differ: "IsBlocked" stands for
// isBlocked. Treat the quoted names as fixed when renaming a member. State that exists only at run
// time, such as a tile's InteractiveComponent or a button's connectedObstacles, is left out and
// has to be filled by spawning and linking.
ENGINE_REGISTER(vcc::TileNeighbours, void,
                "Game.Levels.Activities.VorboCoding.Coding.TileNeighbours",
                t.Field("direction", &vcc::TileNeighbours::direction);
                t.Field("tile", &vcc::TileNeighbours::tile))
ENGINE_REGISTER(vcc::Tile, engine::GameBehaviour, "Game.Levels.Activities.VorboCoding.Coding.Tile",
                t.Field("Neighbours", &vcc::Tile::Neighbours);
                t.Field("Type", &vcc::Tile::Type); t.Field("ModelRoot", &vcc::Tile::ModelRoot))
ENGINE_REGISTER(vcc::Board, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.Board",
                t.Field("Tiles", &vcc::Board::Tiles);
                t.Field("InitialPosition", &vcc::Board::InitialPosition);
                t.Field("DestinationPosition", &vcc::Board::DestinationPosition))
ENGINE_REGISTER(vcc::TileInteractiveComponent, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.TileInteractiveComponent",
                t.InjectOptional("audioManager", &vcc::TileInteractiveComponent::audioManager);
                t.Field("animator", &vcc::TileInteractiveComponent::animator);
                t.Field("IsBlocked", &vcc::TileInteractiveComponent::isBlocked);
                t.Field("OverrideTileModel", &vcc::TileInteractiveComponent::overrideTileModel))
ENGINE_REGISTER(vcc::BoardButton, vcc::TileInteractiveComponent,
                "Game.Levels.Activities.VorboCoding.Coding.BoardButton",
                t.Field("onPressParticles", &vcc::BoardButton::onPressParticles);
                t.Field("buttonPressAnimationDuration",
                        &vcc::BoardButton::buttonPressAnimationDuration);
                t.Field("interactionSound", &vcc::BoardButton::interactionSound);
                t.Field("tapSound", &vcc::BoardButton::tapSound))
ENGINE_REGISTER(vcc::BoardObstacle, vcc::TileInteractiveComponent,
                "Game.Levels.Activities.VorboCoding.Coding.BoardObstacle",
                t.Field("UnlockActionDuration", &vcc::BoardObstacle::UnlockActionDuration);
                t.Field("tapSound", &vcc::BoardObstacle::tapSound);
                t.Field("blockedSound", &vcc::BoardObstacle::blockedSound);
                t.Field("deactivateSound", &vcc::BoardObstacle::deactivateSound))
ENGINE_REGISTER(vcc::BoardPortal, vcc::TileInteractiveComponent,
                "Game.Levels.Activities.VorboCoding.Coding.BoardPortal",
                t.Field("onEnter", &vcc::BoardPortal::onEnter);
                t.Field("onExit", &vcc::BoardPortal::onExit))
ENGINE_REGISTER(vcc::BoardPrize, vcc::TileInteractiveComponent,
                "Game.Levels.Activities.VorboCoding.Coding.BoardPrize",
                t.InjectOptional("gameSettings", &vcc::BoardPrize::gameSettings);
                t.Field("model", &vcc::BoardPrize::model);
                t.Field("particles", &vcc::BoardPrize::particles);
                t.Field("shadows", &vcc::BoardPrize::shadows);
                t.Field("disappearDuration", &vcc::BoardPrize::disappearDuration);
                t.Field("particlesFollowItemOnCollect",
                        &vcc::BoardPrize::particlesFollowItemOnCollect);
                t.Field("scaleOnCollect", &vcc::BoardPrize::scaleOnCollect);
                t.Field("RepositionOffsetOnRun", &vcc::BoardPrize::RepositionOffsetOnRun);
                t.Field("CanBePickedUp", &vcc::BoardPrize::CanBePickedUp);
                t.Field("interactionSound", &vcc::BoardPrize::interactionSound);
                t.Field("tapSound", &vcc::BoardPrize::tapSound))
ENGINE_REGISTER(vcc::BoardElements, void, "Game.Levels.Activities.VorboCoding.Coding.BoardElements",
                t.Field("type", &vcc::BoardElements::type);
                t.Field("character", &vcc::BoardElements::character);
                t.Field("tileModel", &vcc::BoardElements::tileModel);
                t.Field("tileGlowColor", &vcc::BoardElements::tileGlowColor);
                t.Field("background", &vcc::BoardElements::background);
                t.Field("prizeVariants", &vcc::BoardElements::prizeVariants);
                t.Field("simpleObstacles", &vcc::BoardElements::simpleObstacles);
                t.Field("portals", &vcc::BoardElements::portals);
                t.Field("switches", &vcc::BoardElements::switches))
ENGINE_REGISTER(vcc::BoardElementsPrefabsProvider, void,
                "Game.Levels.Activities.VorboCoding.Coding.BoardElementsPrefabsProvider",
                t.Interface<vcc::IBoardElementsPrefabsProvider>();
                t.Interface<vcc::IBoardModelsProvider>();
                t.Inject("assets", &vcc::BoardElementsPrefabsProvider::assets);
                t.Inject("infoProvider", &vcc::BoardElementsPrefabsProvider::infoProvider))
ENGINE_REGISTER(vcc::TileInteractiveComponentFactory, void,
                "Game.Levels.Activities.VorboCoding.Coding.TileInteractiveComponentFactory",
                t.Inject("prefabsProvider", &vcc::TileInteractiveComponentFactory::prefabsProvider);
                t.Inject("container", &vcc::TileInteractiveComponentFactory::container))
ENGINE_REGISTER(vcc::TilePair, void, "Game.Levels.Activities.VorboCoding.Coding.TilePair",
                t.Field("Item1", &vcc::TilePair::Item1);
                t.Field("Item2", &vcc::TilePair::Item2))
ENGINE_REGISTER(vcc::TileGroup, void, "Game.Levels.Activities.VorboCoding.Coding.TileGroup",
                t.Field("Notifier", &vcc::TileGroup::Notifier);
                t.Field("Listeners", &vcc::TileGroup::Listeners))
ENGINE_REGISTER(
    vcc::InteractiveTilesController, engine::GameBehaviour,
    "Game.Levels.Activities.VorboCoding.Coding.InteractiveTilesController",
    t.InjectOptional("factory", &vcc::InteractiveTilesController::factory);
    t.InjectOptional("prefabsProvider", &vcc::InteractiveTilesController::prefabsProvider);
    t.Field("prizeTile", &vcc::InteractiveTilesController::prizeTile);
    t.Field("simpleObstaclesTiles", &vcc::InteractiveTilesController::simpleObstaclesTiles);
    t.Field("connectedPortalTiles", &vcc::InteractiveTilesController::connectedPortalTiles);
    t.Field("connectedSwitchesTiles", &vcc::InteractiveTilesController::connectedSwitchesTiles))
