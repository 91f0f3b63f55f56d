#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/OrvaneError.h"

namespace core {

// A JSON member could not be read: the text is not a JSON object, "data" is missing or is
// not an object, or the member is not a string.
class JsonReadError : public OrvaneError {
  public:
    using OrvaneError::OrvaneError;
};

// Reads string members out of one JSON text, parsed once. Leading white space is skipped and
// whatever follows the first complete JSON value is ignored. Member names match exactly.
// Every read throws JsonReadError when the text is not a JSON object; a missing member reads
// as the empty text.
class JsonMembers {
  public:
    explicit JsonMembers(const QString& text);
    ~JsonMembers();
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;

    // A top-level string member.
    QString text(const QString& name) const;
    // Whether the object has a top-level member of that name, whatever its type.
    bool has(const QString& name) const;
    // A top-level member that is JSON true or false; nothing when it is missing or of another
    // type (the text "false" is not one).
    std::optional<bool> boolean(const QString& name) const;
    // A string member of the top-level object member "data".
    QString dataText(const QString& name) const;
    // Whether "data" has a member of that name, whatever its type.
    bool hasDataMember(const QString& name) const;
    // A member of "data" that is a JSON integer; nothing when it is missing or of another type
    // (a number written as a string is not one).
    std::optional<std::int64_t> dataInteger(const QString& name) const;
    // The strings of a member of "data" that is a JSON array, in order, its other elements
    // left out; empty when the member is missing or no array.
    QStringList dataTextList(const QString& name) const;

  private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

// The string value of the top-level member `name` of the JSON object in `text`.
QString getJsTxt(const QString& text, const QString& name);

// The string value of the member `name` of the object member "data" of the JSON object in
// `text`.
QString getConStat(const QString& text, const QString& name);

}  // namespace core
