#pragma once
// Operations that put a new outer layer on an existing cache and return it. They take the
// cache by shared pointer; the new layer owns it from then on.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "app/caches/cache_adapter.h"
#include "app/caches/composite_read_read_decorator.h"
#include "app/caches/in_memory_cache.h"
#include "app/caches/in_memory_engine_object_cache.h"
#include "app/caches/no_op_cache.h"
#include "app/caches/prune_map.h"
#include "app/caches/prune_on_write_decorator.h"

namespace Quillmoth::Caches {

namespace detail {
// The engine object type behind a conversion's result (T* or Ref<T>).
template <class R>
struct EngineObjectOf;
template <class T>
struct EngineObjectOf<T*> {
    using type = T;
};
template <class T>
struct EngineObjectOf<engine::Ref<T>> {
    using type = T;
};
}  // namespace detail

struct CacheExtensions {
    // Converts on every read (nothing is remembered).
    template <SymmetricCache C, class F>
    static auto Convert(std::shared_ptr<C> me, F conversion) {
        using TFrom = typename C::ReadType;
        using TKey = typename C::KeyType;
        using TToo = std::invoke_result_t<F&, const TFrom&>;
        return Convert(std::move(me), std::make_shared<NoOpCache<TToo, TToo, TKey>>(),
                       std::move(conversion));
    }

    // Remembers converted values in `convertedCache`.
    template <SymmetricCache C, SymmetricCache D, class F>
    static auto Convert(std::shared_ptr<C> me, std::shared_ptr<D> convertedCache, F conversion) {
        using TFrom = typename C::ReadType;
        using TToo = typename D::ReadType;
        using TKey = typename C::KeyType;
        static_assert(std::is_same_v<TKey, typename D::KeyType>, "both caches take the same key");
        return std::make_shared<CacheAdapter<TToo, TFrom, TKey>>(
            std::shared_ptr<ICache<TFrom, TFrom, TKey>>(std::move(me)),
            std::shared_ptr<ICache<TToo, TToo, TKey>>(std::move(convertedCache)),
            typename CacheAdapter<TToo, TFrom, TKey>::Conversion(
                [conversion = std::move(conversion)](const TFrom& raw) -> TToo {
                    return conversion(raw);
                }));
    }

    template <SymmetricCache C>
    static auto AddInMemoryLayer(std::shared_ptr<C> me) {
        using T = typename C::ReadType;
        return Convert(std::move(me), std::make_shared<InMemoryCache<T, typename C::KeyType>>(),
                       [](const T& value) { return value; });
    }

    template <ReadCache C>
    requires(!Cache<C>) static auto AddInMemoryLayer(std::shared_ptr<C> me) {
        using T = typename C::ReadType;
        using TKey = typename C::KeyType;
        return std::make_shared<CompositeReadReadDecorator<T, TKey>>(
            std::shared_ptr<IReadCache<T, TKey>>(std::move(me)),
            std::make_shared<InMemoryCache<T, TKey>>());
    }

    template <SymmetricCache C, class F>
    static auto AddInMemoryLayer(std::shared_ptr<C> me, F conversion) {
        using TToo = std::invoke_result_t<F&, const typename C::ReadType&>;
        return Convert(std::move(me), std::make_shared<InMemoryCache<TToo, typename C::KeyType>>(),
                       std::move(conversion));
    }

    // For caches of engine::Ref<T>: the layer holds the objects weakly.
    template <SymmetricCache C>
    static auto AddInMemoryEngineLayer(std::shared_ptr<C> me) {
        using T = typename detail::EngineObjectOf<typename C::ReadType>::type;
        return Convert(std::move(me),
                       std::make_shared<InMemoryEngineObjectCache<T, typename C::KeyType>>(),
                       [](const engine::Ref<T>& value) { return value; });
    }

    template <ReadCache C>
    requires(!Cache<C>) static auto AddInMemoryEngineLayer(std::shared_ptr<C> me) {
        using T = typename detail::EngineObjectOf<typename C::ReadType>::type;
        using TKey = typename C::KeyType;
        return std::make_shared<CompositeReadReadDecorator<engine::Ref<T>, TKey>>(
            std::shared_ptr<IReadCache<engine::Ref<T>, TKey>>(std::move(me)),
            std::make_shared<InMemoryEngineObjectCache<T, TKey>>());
    }

    // `conversion` yields T* or engine::Ref<T>.
    template <SymmetricCache C, class F>
    static auto AddInMemoryEngineLayer(std::shared_ptr<C> me, F conversion) {
        using R = std::invoke_result_t<F&, const typename C::ReadType&>;
        using T = typename detail::EngineObjectOf<std::remove_cvref_t<R>>::type;
        using TFrom = typename C::ReadType;
        return Convert(std::move(me),
                       std::make_shared<InMemoryEngineObjectCache<T, typename C::KeyType>>(),
                       [conversion = std::move(conversion)](const TFrom& raw) {
                           return engine::Ref<T>(conversion(raw));
                       });
    }

    template <Cache C>
    static auto AddPruneOnWriteLayer(std::shared_ptr<C> me, std::int32_t maximumNumberOfElements) {
        using Decorator =
            PruneOnWriteDecorator<typename C::ReadType, typename C::WriteType, typename C::KeyType>;
        return std::make_shared<Decorator>(
            std::shared_ptr<
                ICache<typename C::ReadType, typename C::WriteType, typename C::KeyType>>(
                std::move(me)),
            maximumNumberOfElements);
    }

    template <class Map>
    static void Prune(Map& dict, std::int32_t maximumNumberOfElements) {
        detail::PruneMap(dict, maximumNumberOfElements);
    }
};

}  // namespace Quillmoth::Caches
