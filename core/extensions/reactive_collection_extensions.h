#pragma once
#include "engine/rx/reactive_collection.h"

namespace Tamblin {

class ReactiveCollectionExtensions {
public:
    // Appends the source's elements one by one in index order: one add notification each. The
    // count is read once, so appending a collection to itself doubles it rather than never
    // ending.
    template <class T>
    static void AddRange(engine::rx::ReactiveCollection<T>& target,
                         const engine::rx::ReactiveCollection<T>& source) {
        const int count = source.Count();
        for (int i = 0; i < count; ++i) target.Add(T(source[i]));
    }
};

}  // namespace Tamblin
