#pragma once
// The per-page store of the crayon colours the child mixed, registered under
// ICustomCrayonRepository. Its operations (save a colour for a page, the colours of a page) come
// with the store.
namespace Tamblin::Activities::VorboCrayonFactory::Data {

class ICustomCrayonRepository {
public:
    virtual ~ICustomCrayonRepository() = default;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
