// Physics queries against bare Bullet, and what a static prop adds to a frame in which a few
// moving heroes check the ground below them, as the levels' heroes do.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/loop/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Unit boxes on a grid two units apart, in the x-z plane.
engine::Vector3 GridPoint(int i, int count) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return {2.0f * static_cast<float>(i % side), 0.0f, 2.0f * static_cast<float>(i / side)};
}

void AddProps(int count) {
    for (int i = 0; i < count; ++i) {
        auto* prop = engine::SceneObject::Create("Prop");
        prop->transform()->SetPosition(GridPoint(i, count));
        prop->AddComponent<engine::BoxCollider>();
    }
}

// One ray straight down onto a box, a different box each time.
void BM_Raycast(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    AddProps(count);
    world.RunFrames(2, kFrame);
    int i = 0, hits = 0;
    for (auto _ : state) {
        engine::Vector3 origin = GridPoint(i, count) + engine::Vector3(0.1f, 10.0f, 0.1f);
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(origin, engine::Vector3::down(), hit, 100.0f);
        i = (i + 1) % count;
    }
    if (hits != static_cast<int>(state.iterations())) state.SkipWithError("a ray missed");
}
BENCHMARK(BM_Raycast)->Arg(10)->Arg(100)->Arg(1'000);

// The floor: the same boxes as plain collision objects and the same rays, nearest hit.
void BM_BareRayTest(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld collisionWorld(&dispatcher, &broadphase, &configuration);
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < count; ++i) {
        engine::Vector3 p = GridPoint(i, count);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&box);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        collisionWorld.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    collisionWorld.updateAabbs();
    int i = 0, hits = 0;
    for (auto _ : state) {
        engine::Vector3 p = GridPoint(i, count);
        btVector3 from(p.x + 0.1f, 10.0f, p.z + 0.1f);
        btVector3 to = from - btVector3(0, 100.0f, 0);
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        collisionWorld.rayTest(from, to, result);
        hits += result.hasHit();
        benchmark::DoNotOptimize(result.m_hitPointWorld);
        i = (i + 1) % count;
    }
    if (hits != static_cast<int>(state.iterations())) state.SkipWithError("a ray missed");
}
BENCHMARK(BM_BareRayTest)->Arg(10)->Arg(100)->Arg(1'000);

// A hero: a kinematic capsule walking in a circle that casts a ray to the ground every frame.
class WalkingHero : public engine::GameBehaviour {
public:
    void Update() override {
        angle_ += kFrame;
        transform()->SetPosition(
            {center_ + 3.0f * std::cos(angle_), 1.0f, center_ + 3.0f * std::sin(angle_)});
        engine::RaycastHit hit;
        grounded_ +=
            engine::Physics::Raycast(transform()->position(), engine::Vector3::down(), hit, 2.0f);
    }
    float center_ = 0;

private:
    float angle_ = 0;
    int grounded_ = 0;
};

// A steady frame of three walking heroes on a floor, with N static props beside them; the cost
// of a prop is the frame's growth over N = 0, divided by N.
void BM_FrameWithProps(benchmark::State& state) {
    engine::World world;
    auto* floor = engine::SceneObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    for (int h = 0; h < 3; ++h) {
        auto* hero = engine::SceneObject::Create("Hero");
        hero->AddComponent<engine::CapsuleCollider>();
        hero->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<WalkingHero>()->center_ = 10.0f * static_cast<float>(h) - 10.0f;
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* prop = engine::SceneObject::Create("Prop");
        prop->transform()->SetPosition(GridPoint(i, count) + engine::Vector3(20, 0.5f, 20));
        prop->AddComponent<engine::BoxCollider>()->SetIsTrigger(i % 2 == 0);
    }
    world.RunFrames(3, kFrame);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_FrameWithProps)->Arg(0)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
