#pragma once
// The library's asynchronous results: a request whose value is absent until it is ready, and a
// step that a waiting frame-stepped routine calls once per frame until it reports that no step
// is left.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillmoth::Crosspromo {

class ISteppable {
public:
    virtual ~ISteppable() = default;
    // Advances the request; true while another step follows.
    virtual bool MoveNext() = 0;
    virtual void Reset() {}
};

// A text that arrives in steps (the campaign text of a getter or of the stored copy).
class ITextEnumerator : public ISteppable {
public:
    virtual std::optional<std::string> Current() const = 0;
};

using TextEnumeratorPtr = std::shared_ptr<ITextEnumerator>;

// Walks a list: absent before the first step, then each value in turn; the step past the last
// reports the end.
class ListTextEnumerator final : public ITextEnumerator {
public:
    explicit ListTextEnumerator(std::vector<std::string> values) : values(std::move(values)) {}
    bool MoveNext() override {
        if (next >= values.size()) return false;
        current = values[next++];
        return true;
    }
    void Reset() override {
        next = 0;
        current.reset();
    }
    std::optional<std::string> Current() const override { return current; }

private:
    std::vector<std::string> values;
    std::size_t next = 0;
    std::optional<std::string> current;
};

// Holds its value from the start; no step is left.
class DoneTextEnumerator final : public ITextEnumerator {
public:
    explicit DoneTextEnumerator(std::string value) : value(std::move(value)) {}
    bool MoveNext() override { return false; }
    std::optional<std::string> Current() const override { return value; }

private:
    std::string value;
};

}  // namespace Quillmoth::Crosspromo
