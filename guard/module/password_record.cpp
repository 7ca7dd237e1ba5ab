#include "guard/module/password_record.h"

#include "platform/error.h"
#include "settings/values.h"

#include <sodium.h>

namespace zlatkor::guard {

namespace {

// Argon2id with 19 MiB and two passes: the common minimum for stored passwords, and quick
// enough that the prompt answers at once on a busy machine (a check costs what hashing cost).
constexpr unsigned long long HashPasses = 2;
constexpr size_t HashMemoryBytes = 19u * 1024u * 1024u;

bool olderRecordMatches(const QString& record, const QString& typed) {
    // Codes below the offset never came from a typed character.
    for (const QChar c : record)
        if (c.unicode() < OlderPasswordOffset)
            return false;
    return decodeOlderPassword(record) == typed;
}

bool hashedRecordMatches(const QString& record, const QString& typed) {
    const QByteArray text = record.toUtf8();
    // Only Argon2id, and only a text that fits libsodium's buffer with its terminator.
    if (!record.startsWith(HashedRecordPrefix) || text.size() >= int(crypto_pwhash_STRBYTES) ||
        text.contains('\0'))
        return false;
    const QByteArray password = typed.toUtf8();
    return crypto_pwhash_str_verify(text.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

} // namespace

void initialisePasswordHashing() {
    if (sodium_init() < 0)
        throw Error(QStringLiteral("Nelze spustit ověřování hesla."));
}

QString hashPassword(const QString& password) {
    initialisePasswordHashing();
    const QByteArray text = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          HashPasses, HashMemoryBytes) != 0)
        throw Error(QStringLiteral("Na uložení hesla není dost paměti."));
    return QString::fromLatin1(out);
}

bool isHashedRecord(const QString& record) {
    return record.startsWith(u'$');
}

PasswordCheck checkPassword(const std::optional<QString>& record, const QString& typed) {
    PasswordCheck check;
    if (!record)
        return check;
    if (isHashedRecord(*record)) {
        initialisePasswordHashing();
        check.accepted = hashedRecordMatches(*record, typed);
        return check;
    }
    check.accepted = olderRecordMatches(*record, typed);
    if (check.accepted)
        check.rewrite = hashPassword(typed);
    return check;
}

} // namespace zlatkor::guard
