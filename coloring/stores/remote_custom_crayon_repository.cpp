/*
 * Keeps each page's custom crayon colours as JSON text in a cloud-save record. Save and Get each
 * wrap a coroutine in a stream and hand back an answer that arrives later. Both coroutines first
 * pull and parse the record through ReadCrayonData; Save then adds the colour and pushes the new
 * text back. CrayonData converts between JSON and the colour list, and reuses the list's slots in
 * turn once it is full.
 */
#include "coloring/stores/remote_custom_crayon_repository.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "coloring/stores/cloud_record_steps.h"
#include "engine/log/log.h"
#include "engine/rx/time.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

namespace {

using CloudSteps::Answer;
using CloudSteps::TextRecord;
using engine::Color;
using engine::Routine;
using engine::rx::ObserverPtr;
using Repository = std::shared_ptr<Quillmoth::CloudSave::IRecordsRepository>;
using CrayonData = RemoteCustomCrayonRepository::CrayonData;

constexpr const char* kStore = "RemoteCustomCrayonRepository";

// The page's crayon data, or nothing (with an error line) when the record is missing or its
// pull failed.
Routine ReadCrayonData(Repository repository, std::string key, std::optional<CrayonData>& data) {
    // This routine takes its key and repository by value because its frame outlives the call,
    // while data refers to a local of the awaiting routine, which stays suspended until this one
    // ends.
    TextRecord record;
    if (!repository->TryGetRecord(key, record)) {
        CloudSteps::LogMissingRecord(kStore, key);
        co_return;
    }
    auto pull = engine::rx::ToYieldInstruction(CloudSteps::Pull(record));
    co_await *pull;
    auto text = CloudSteps::EndValue(pull->Result(), kStore, "pulling", key);
    if (!text) co_return;
    try {
        // A record with empty text parses to new, empty data, so data is set and a first save can
        // go ahead. When parsing throws, data stays unset, which is how callers recognise a failed
        // read.
        data = CrayonData::FromJson(*text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            fmt::format("{0}: the record '{1}' holds no crayon data: {2}", kStore, key, e.what()));
    }
}

// Reads, changes and writes back the whole text, since the record holds the page's full list. Each
// return path answers out first, so the waiting caller gets a result after a failed step too.
Routine SaveRoutine(Repository repository, Color color, std::string pageId, ObserverPtr<bool> out) {
    std::string key = RemoteCustomCrayonRepository::RecordKey(pageId);
    std::optional<CrayonData> data;
    Routine reading = ReadCrayonData(repository, key, data);
    co_await reading;
    if (!data) co_return Answer(out, false);
    data->Add(color);

    TextRecord record;
    // ReadCrayonData keeps its record to itself, so the record is looked up again here, and it may
    // have gone missing during the wait.
    if (!repository->TryGetRecord(key, record)) {
        CloudSteps::LogMissingRecord(kStore, key);
        co_return Answer(out, false);
    }
    // Given an incoming text, the callback adds the colour to that data instead of reusing the
    // list read above, so colours found only in the incoming text are kept. It captures the colour
    // by value because it can run after this statement.
    auto push = engine::rx::ToYieldInstruction(
        CloudSteps::Push(record, data->ToJson(), [color](const std::string& incoming) {
            CrayonData theirs = CrayonData::FromJson(incoming);
            theirs.Add(color);
            return theirs.ToJson();
        }));
    try {
        // The callback's FromJson throws on text that is not crayon data, so the wait itself is
        // guarded here.
        co_await *push;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format(
            "{0}: the record '{1}' came back without crayon data: {2}", kStore, key, e.what()));
        co_return Answer(out, false);
    }
    Answer(out, CloudSteps::EndValue(push->Result(), kStore, "pushing", key).has_value());
}

// A failed read gives the same empty list as a page without crayons; only the error line tells
// them apart.
Routine GetRoutine(Repository repository, std::string pageId, ObserverPtr<std::vector<Color>> out) {
    std::optional<CrayonData> data;
    std::string key = RemoteCustomCrayonRepository::RecordKey(pageId);
    Routine reading = ReadCrayonData(repository, key, data);
    co_await reading;
    std::vector<Color> colors;
    if (data) {
        for (const std::string& text : data->colors) {
            Color color;
            // Stored texts carry no leading '#', but the parser expects one for hex colours:
            // "FF0000FF" is passed as "#FF0000FF".
            if (engine::ColorUtility::TryParseHtmlString("#" + text, color))
                colors.push_back(color);
        }
    }
    Answer(out, std::move(colors));
}

}  // namespace

// Appends until there are 30 colours, then overwrites the one at nextSlot and moves on, wrapping
// at the end. With 30 stored and nextSlot 0, the next colour replaces index 0 and nextSlot becomes
// 1; at 29 it goes back to 0. The full branch needs nextSlot within the list, which FromJson
// ensures. Duplicates are not filtered.
void CrayonData::Add(const Color& color) {
    std::string text = engine::ColorUtility::ToHtmlStringRGBA(color);
    if (static_cast<int>(colors.size()) > MaxCrayons - 1) {
        colors[static_cast<std::size_t>(nextSlot)] = std::move(text);
        nextSlot = (nextSlot + 1) % MaxCrayons;
    } else {
        colors.push_back(std::move(text));
    }
}

std::string CrayonData::ToJson() const {
    nlohmann::ordered_json j;
    j["colors"] = colors;
    j["nextSlot"] = nextSlot;
    return j.dump();
}

// A missing member keeps its default, so {} reads as an empty list with nextSlot 0. Malformed JSON
// or a member of the wrong type throws.
CrayonData CrayonData::FromJson(const std::string& text) {
    CrayonData data;
    if (text.empty()) return data;
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("crayon data is not a JSON object");
    if (j.contains("colors")) data.colors = j.at("colors").get<std::vector<std::string>>();
    // Data from elsewhere must not point the overwrite outside the array; a number of any size
    // is compared wide, before it becomes an int.
    if (j.contains("nextSlot")) {
        const auto& slot = j.at("nextSlot");
        if (!slot.is_number()) throw std::invalid_argument("nextSlot is not a number");
        // 29 is kept, while 30, -1, 2.5 and 4294967296 all become 0. The unsigned case comes first
        // because is_number_integer is also true for unsigned numbers, and a huge one would not
        // fit int64_t.
        const bool within = slot.is_number_unsigned()
                                ? slot.get<std::uint64_t>() < static_cast<std::uint64_t>(MaxCrayons)
                                : slot.is_number_integer() && slot.get<std::int64_t>() >= 0 &&
                                      slot.get<std::int64_t>() < MaxCrayons;
        data.nextSlot = within ? slot.get<int>() : 0;
    }
    // Cuts from the end: of 32 colours, those at indexes 30 and 31 are dropped.
    if (data.colors.size() > static_cast<std::size_t>(MaxCrayons))
        data.colors.resize(static_cast<std::size_t>(MaxCrayons));
    return data;
}

RemoteCustomCrayonRepository::RemoteCustomCrayonRepository(Repository repository)
    : repository_(std::move(repository)) {}

SingleValueEnumerator<bool> RemoteCustomCrayonRepository::Save(const Color& color,
                                                               const std::string& pageId) {
    // The coroutine gets its own shared pointer instead of this, so the work can go on after the
    // repository object is gone.
    Repository repository = repository_;
    return SingleValueEnumerator<bool>::Later(
        engine::rx::ToYieldInstruction(engine::rx::Observable::FromCoroutine<bool>(
            std::function<Routine(ObserverPtr<bool>)>([repository, color, pageId](auto out) {
                return SaveRoutine(repository, color, pageId, std::move(out));
            }))));
}

SingleValueEnumerator<std::vector<Color>> RemoteCustomCrayonRepository::Get(
    const std::string& pageId) {
    Repository repository = repository_;
    return SingleValueEnumerator<std::vector<Color>>::Later(
        engine::rx::ToYieldInstruction(engine::rx::Observable::FromCoroutine<std::vector<Color>>(
            std::function<Routine(ObserverPtr<std::vector<Color>>)>([repository, pageId](auto out) {
                return GetRoutine(repository, pageId, std::move(out));
            }))));
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
