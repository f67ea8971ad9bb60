#pragma once
// Factories: what game code asks to be injected when it makes objects at run time. A
// PlaceholderFactory<TValue, TParams...> is the type it holds; the installer binds it to the
// class that does the work, which the container instantiates (its own injected members, the
// container itself among them) the first time the factory is resolved:
//
//   BindFactory<CodingChallengeView::Factory, ChallengeViewFactory>(Container());
//
// A working class that makes objects from templates instantiates them through the container
// (`DiContainer::InstantiateTemplate`), so their components are injected before it hands them on.
#include <memory>
#include <utility>

#include "engine/core/type_info.h"
#include "engine/di/di_container.h"

namespace engine {

template <class TValue, class... TParams>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual TValue Create(TParams... params) = 0;
};

template <class TValue, class... TParams>
class PlaceholderFactory : public IFactory<TValue, TParams...> {
public:
    using Implementation = IFactory<TValue, TParams...>;

    // Throws InjectionException when no working class was bound.
    TValue Create(TParams... params) override {
        if (!impl_)
            throw InjectionException(
                fmt::format("The factory '{}' has no implementation", DiTypeName(typeid(*this))));
        return impl_->Create(std::forward<TParams>(params)...);
    }

    void SetImplementation(std::shared_ptr<Implementation> impl) { impl_ = std::move(impl); }
    bool HasImplementation() const { return impl_ != nullptr; }

private:
    std::shared_ptr<Implementation> impl_;
};

// Binds TFactory as a single instance whose work TImpl does; TImpl is instantiated through the
// container that resolves the factory.
template <class TFactory, class TImpl>
void BindFactory(DiContainer& container) {
    static_assert(std::is_base_of_v<typename TFactory::Implementation, TImpl>,
                  "BindFactory: the working class must implement the factory's Create");
    container.Bind<TFactory>()
        .FromMethod([](DiContainer& c) {
            auto factory = std::make_shared<TFactory>();
            factory->SetImplementation(c.Instantiate<TImpl>());
            return factory;
        })
        .AsSingle();
}

}  // namespace engine
