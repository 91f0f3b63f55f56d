#include "core/JsonMembers.h"

#include <QCoreApplication>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace core {

struct JsonMembers::Document {
    QByteArray utf8;  // the parsed values point into it
    rapidjson::Document json;
    QString error;  // empty when the text holds a JSON object
};

namespace {

// Gives a reference into the document, or to a shared null value when the name is missing. A
// member may itself hold null, so callers tell the two apart by `found`, not by the value. With
// duplicate names the first one wins.
const rapidjson::Value& objectMember(const rapidjson::Value& object, const QByteArray& name,
                                     bool& found) {
    static const rapidjson::Value none;
    const auto it = object.FindMember(rapidjson::Value(
        rapidjson::StringRef(name.constData(), static_cast<rapidjson::SizeType>(name.size()))));
    found = it != object.MemberEnd();
    return found ? it->value : none;
}

QString stringMember(const rapidjson::Value& object, const QString& name) {
    bool found = false;
    const rapidjson::Value& value = objectMember(object, name.toUtf8(), found);
    if (!found) {
        return {};
    }
    // A member that is present but null, a number or an object throws, unlike a missing one, which
    // reads as empty.
    if (!value.IsString()) {
        throw JsonReadError(
            QCoreApplication::translate("core", "The JSON member \"%1\" is not a string")
                .arg(name));
    }
    // The explicit length keeps text after an escaped zero character, where a plain C string would
    // end.
    return QString::fromUtf8(value.GetString(), static_cast<qsizetype>(value.GetStringLength()));
}

}  // namespace

JsonMembers::JsonMembers(const QString& text) : m_document(std::make_unique<Document>()) {
    m_document->utf8 = text.toUtf8();
    auto& json = m_document->json;
    // The iterative parser keeps its nesting on the heap: a line of a million opening brackets
    // must not exhaust the thread's stack, as the recursive parser would. It stops after the
    // first complete value just the same.
    json.Parse<rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag>(
        m_document->utf8.constData(), static_cast<std::size_t>(m_document->utf8.size()));
    // The offset in the message counts UTF-8 bytes, not characters, so it runs ahead of the
    // position in the QString after non-ASCII text.
    if (json.HasParseError()) {
        m_document->error =
            QCoreApplication::translate("core", "The text is not valid JSON (%1 at offset %2)")
                .arg(QString::fromUtf8(rapidjson::GetParseError_En(json.GetParseError())))
                .arg(json.GetErrorOffset());
    } else if (!json.IsObject()) {
        m_document->error = QCoreApplication::translate("core", "The JSON text is not an object");
    }
}

// Defined here because the unique_ptr needs the complete Document type to delete it, and the
// header only declares that type.
JsonMembers::~JsonMembers() = default;

QString JsonMembers::text(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    return stringMember(m_document->json, name);
}

bool JsonMembers::has(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    bool found = false;
    objectMember(m_document->json, name.toUtf8(), found);
    return found;
}

std::optional<bool> JsonMembers::boolean(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    bool found = false;
    const rapidjson::Value& value = objectMember(m_document->json, name.toUtf8(), found);
    if (!found || !value.IsBool()) {
        return std::nullopt;
    }
    return value.GetBool();
}

namespace {

const rapidjson::Value& dataObject(const rapidjson::Value& root) {
    bool found = false;
    const rapidjson::Value& data = objectMember(root, QByteArrayLiteral("data"), found);
    if (!found || !data.IsObject()) {
        throw JsonReadError(
            QCoreApplication::translate("core", "The JSON object has no object member \"data\""));
    }
    return data;
}

}  // namespace

QString JsonMembers::dataText(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    return stringMember(dataObject(m_document->json), name);
}

bool JsonMembers::hasDataMember(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    bool found = false;
    objectMember(dataObject(m_document->json), name.toUtf8(), found);
    return found;
}

std::optional<std::int64_t> JsonMembers::dataInteger(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    bool found = false;
    const rapidjson::Value& value =
        objectMember(dataObject(m_document->json), name.toUtf8(), found);
    // A number with a fraction part such as 5.0 is stored as a double and gives nothing, as does
    // an integer beyond the signed 64-bit range. Only the member is optional: a missing "data"
    // still throws.
    if (!found || !value.IsInt64()) {
        return std::nullopt;
    }
    return value.GetInt64();
}

QStringList JsonMembers::dataTextList(const QString& name) const {
    if (!m_document->error.isEmpty()) {
        throw JsonReadError(m_document->error);
    }
    bool found = false;
    const rapidjson::Value& value =
        objectMember(dataObject(m_document->json), name.toUtf8(), found);
    QStringList texts;
    if (!found || !value.IsArray()) {
        return texts;
    }
    for (const rapidjson::Value& element : value.GetArray()) {
        if (element.IsString()) {
            texts << QString::fromUtf8(element.GetString(),
                                       static_cast<qsizetype>(element.GetStringLength()));
        }
    }
    return texts;
}

// Parses the whole text on each call; to read several members of one text, keep a JsonMembers
// instead.
QString getJsTxt(const QString& text, const QString& name) {
    return JsonMembers(text).text(name);
}

QString getConStat(const QString& text, const QString& name) {
    return JsonMembers(text).dataText(name);
}

}  // namespace core
