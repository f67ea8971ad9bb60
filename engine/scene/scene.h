/*
 * Holds just an id, so copies are cheap and own nothing; the data stays with the world.
 */
#pragma once
// A loaded scene, as a small value handle.
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(int id) : id_(id) {}

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    const std::string& path() const;
    int buildIndex() const;
    int handle() const { return id_; }
    int rootCount() const;
    std::vector<SceneObject*> GetRootSceneObjects() const;

    // Compares ids without a look-up, so two default handles are equal though neither is valid.
    friend bool operator==(const Scene& a, const Scene& b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

}  // namespace engine
