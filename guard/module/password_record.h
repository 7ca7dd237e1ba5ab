// The stored password record `Pas`: its hashed form, the older reversible form, and the check of
// a typed password against either.
#pragma once

#include <QString>

#include <optional>

namespace zlatkor::guard {

// A hashed record is libsodium's Argon2id text, salt and work factor included. Records of the
// older form never start with '$' (its code lowered by the offset is a control character nobody
// types), so the first character tells the forms apart.
inline const QString HashedRecordPrefix = QStringLiteral("$argon2id$");

// Starts libsodium; throws Error when it cannot be used. Safe to call more than once.
void initialisePasswordHashing();

// A fresh record for `password` with a new random salt; throws Error when hashing fails (memory).
QString hashPassword(const QString& password);

bool isHashedRecord(const QString& record);

struct PasswordCheck {
    bool accepted = false;
    // The hashed record that replaces an accepted record of the older form.
    std::optional<QString> rewrite;
};

// `record` is the text of `Pas`, or nothing when the key is missing (then nothing matches). A
// record that is neither a valid Argon2id text nor a valid older one matches nothing.
PasswordCheck checkPassword(const std::optional<QString>& record, const QString& typed);

} // namespace zlatkor::guard
