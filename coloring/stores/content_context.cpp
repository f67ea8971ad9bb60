/*
 * Keeps the active context, collection, index and challenge flag in one struct that the world
 * holds as a system. The getters go through Read, which accepts that there is no world or no such
 * system and then gives defaults; the setters go through Write, which asks for the current world
 * outright. Setting one value leaves the others as they were, so choosing a new collection does
 * not reset the index.
 */
#include "coloring/stores/content_context.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"

namespace QXV::Context {

namespace {

struct Context {
    explicit Context(engine::World&) {}
    std::optional<std::string> activeContext;
    // An item that is an engine asset is held weakly, so a freed asset reads as none; a plain
    // item is the caller's to keep alive.
    Data::IContentData* collection = nullptr;
    engine::Ref<engine::Object> collectionAsset;
    bool collectionIsAsset = false;
    int index = 0;
    bool challengeRunning = false;
};

const Context* Read() {
    auto* world = engine::World::TryCurrent();
    return world ? world->TryGetSystem<Context>() : nullptr;
}

Context& Write() {
    return engine::World::Current().GetSystem<Context>();
}

}  // namespace

const std::optional<std::string>& ContentContext::ActiveContext() {
    // The getter returns a reference, so the empty answer needs an object that outlives the call.
    static const std::optional<std::string> none;
    const Context* c = Read();
    return c ? c->activeContext : none;
}

void ContentContext::SetActiveContext(std::optional<std::string> value) {
    Write().activeContext = std::move(value);
}

Data::IContentData* ContentContext::ActiveCollection() {
    const Context* c = Read();
    if (!c) return nullptr;
    // Tells a freed asset from a plain item, whose collectionAsset is empty from the start.
    // Without this test the raw pointer to a freed asset would be handed out.
    if (c->collectionIsAsset && !c->collectionAsset) return nullptr;
    return c->collection;
}

void ContentContext::SetActiveContextCollection(Data::IContentData* value) {
    Context& c = Write();
    c.collection = value;
    // A cast across from the interface to the engine's object type. Null gives null, so clearing
    // the collection also clears the flag and the weak reference.
    auto* asset = dynamic_cast<engine::Object*>(value);
    c.collectionIsAsset = asset != nullptr;
    c.collectionAsset = asset;
}

int ContentContext::Index() {
    const Context* c = Read();
    return c ? c->index : 0;
}

void ContentContext::SetActiveIndex(int value) {
    Write().index = value;
}

bool ContentContext::ChallengeRunning() {
    const Context* c = Read();
    return c && c->challengeRunning;
}

void ContentContext::SetChallengeRunning(bool value) {
    Write().challengeRunning = value;
}

void SetContentContexButton::SetContext() {
    ContentContext::SetActiveContext(context);
}

ENGINE_REGISTER(SetContentContexButton, engine::GameBehaviour, "QXV.Context.SetContentContexButton",
                t.Field("context", &SetContentContexButton::context);
                t.Method("SetContext", &SetContentContexButton::SetContext))

}  // namespace QXV::Context
