/*
 * Converts a SaveData to JSON text and back, with save_fields::Visit driving both directions.
 * Writing builds a tree: Writer stores each field through ToJson, which recurses for nested
 * records and lists. Reading parses the text into a tree, then Reader looks up each known key and
 * overwrites the default in the field. Readers at every depth share one error string that doubles
 * as a stop flag: once it is set, the remaining fields are skipped and ParseSave drops the
 * half-filled record.
 */
#include "game/core/SaveJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/JsonText.h"
#include "game/core/SaveFields.h"

namespace tavrin {
namespace {
using Json = nlohmann::ordered_json;
using save_fields::SaveRecord;

// ---- writing ----

Json ToJson(int32_t value) { return value; }
Json ToJson(int64_t value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(const std::string& value) { return value; }
// Declared ahead of Writer, whose call to ToJson must see them, while their bodies in turn need
// Writer to be complete.
template <SaveRecord R>
Json ToJson(const R& record);
template <SaveRecord R>
Json ToJson(const std::vector<R>& list);

class Writer {
public:
    explicit Writer(Json& object) : _object(object) {}
    template <class T>
    void operator()(const char* key, const T& value) {
        // An ordered_json object appends new keys, so the order of the Visit calls becomes the key
        // order in the text.
        _object[key] = ToJson(value);
    }

private:
    Json& _object;
};

template <SaveRecord R>
Json ToJson(const R& record) {
    Json object = Json::object();
    Writer writer(object);
    save_fields::Visit(record, writer);
    return object;
}

template <SaveRecord R>
Json ToJson(const std::vector<R>& list) {
    // Starting from an array makes an empty list come out as [] and not null, which Reader would
    // refuse.
    Json array = Json::array();
    for (const R& item : list) array.push_back(ToJson(item));
    return array;
}

// ---- reading ----

template <class Int>
bool ToInteger(const Json& value, Int& out) {
    // Non-negative numbers arrive unsigned, negative ones signed; fractions and exponents are floats.
    if (value.is_number_unsigned()) {
        const auto u = value.get<Json::number_unsigned_t>();
        // The range is tested before the cast: 3000000000 does not fit an int32_t, so it is
        // refused and out stays unchanged instead of wrapping.
        if (!std::in_range<Int>(u)) return false;
        out = static_cast<Int>(u);
        return true;
    }
    // Floats stop here, so 5.0 and 1e3 are refused even though their values are whole.
    if (!value.is_number_integer()) return false;
    const auto s = value.get<Json::number_integer_t>();
    if (!std::in_range<Int>(s)) return false;
    out = static_cast<Int>(s);
    return true;
}

bool Convert(const Json& value, int32_t& out) { return ToInteger(value, out); }
bool Convert(const Json& value, int64_t& out) { return ToInteger(value, out); }
// Only true and false pass; 0 and 1 are refused.
bool Convert(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}
bool Convert(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

// The prefix carries the path for messages: for the third quest it is "dailyQuests[2].", giving
// "dailyQuests[2].progress is not a 32-bit integer".
class Reader {
public:
    Reader(const Json& object, std::string prefix, std::string& error)
        : _object(object), _prefix(std::move(prefix)), _error(error) {}

    void operator()(const char* key, int32_t& field) { Scalar(key, field, "a 32-bit integer"); }
    void operator()(const char* key, int64_t& field) { Scalar(key, field, "a 64-bit integer"); }
    void operator()(const char* key, bool& field) { Scalar(key, field, "true or false"); }
    void operator()(const char* key, std::string& field) { Scalar(key, field, "a string"); }

    // A nested record is filled in place, so settings naming only isMusicOn leaves the other
    // switches at their defaults.
    template <SaveRecord R>
    void operator()(const char* key, R& field) {
        if (const Json* value = Find(key)) Record(*value, _prefix + key, field);
    }

    template <SaveRecord R>
    void operator()(const char* key, std::vector<R>& field) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) return Fail(_prefix + key, "an array");
        // Entries start from their type's defaults, not from what the field held before, and the
        // field is replaced only once all of them have been read. An empty array therefore clears
        // the list.
        std::vector<R> items(value->size());
        for (size_t i = 0; i < items.size() && _error.empty(); ++i)
            Record((*value)[i], _prefix + key + "[" + std::to_string(i) + "]", items[i]);
        if (_error.empty()) field = std::move(items);
    }

private:
    // Null means either an absent key or an earlier error, and in both cases the field is left
    // alone. A key holding JSON null is found, and then fails as the wrong kind.
    const Json* Find(const char* key) const {
        if (!_error.empty()) return nullptr;
        const auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    template <class T>
    void Scalar(const char* key, T& field, const char* kind) {
        const Json* value = Find(key);
        if (value && !Convert(*value, field)) Fail(_prefix + key, kind);
    }

    template <SaveRecord R>
    void Record(const Json& value, std::string where, R& field) {
        if (!value.is_object()) return Fail(where, "an object");
        // The nested reader gets the same error string, so a failure inside it also stops the
        // readers above.
        Reader nested(value, std::move(where) + ".", _error);
        save_fields::Visit(field, nested);
    }

    // The first failure is the one reported, since nothing is converted after it.
    void Fail(const std::string& where, const char* kind) { _error = where + " is not " + kind; }

    const Json& _object;
    std::string _prefix;
    std::string& _error;
};

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    return text;
}

// Empty text counts as blank too, because there is no character to find.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string SerializeSave(const SaveData& data) {
    // Replacing bad UTF-8 (never produced by the game) keeps the writer from throwing mid-save.
    return ToJson(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveParseResult ParseSave(std::string_view text) {
    SaveParseResult result;
    // The mark goes first so that a file holding nothing else counts as blank and not as broken
    // JSON.
    text = WithoutBom(text);
    if (IsBlank(text)) return result;
    const std::optional<Json> root = ParseJsonText<Json>(text, &result.error);
    if (!root) {
        result.status = SaveParseStatus::Error;
        return result;
    }
    // Valid JSON such as [] or 5 keeps the NoRecord status and the default record, with no error.
    if (!root->is_object()) return result;
    Reader reader(*root, "", result.error);
    save_fields::Visit(result.record, reader);
    if (!result.error.empty()) {
        SaveParseResult failed;  // no partial record leaves the parser
        failed.status = SaveParseStatus::Error;
        failed.error = std::move(result.error);
        return failed;
    }
    result.status = SaveParseStatus::Record;
    return result;
}

}  // namespace tavrin
