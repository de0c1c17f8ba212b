/*
 * Ties a database to its cipher key through the check value kept in its CipherKeyCheck record. At
 * start, checkDatabaseKey first settles a pending key file and then compares the active key with
 * that record. During a schema build, DatabaseKeying::run converts old rows and may move the data
 * to a random key, while finish changes the key in use once the outcome of the transaction is
 * known. So finish has to follow run after both a commit and a rollback.
 */
#include "app/shell/DatabaseKey.h"

#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "records/CipherKeyCheck.h"
#include "records/KeyedLookupHash.h"
#include "records/StoredDataUpgrade.h"
#include "records/qelRecordStore.h"

namespace {

qelString keyFilePath() { return getApplication().getCipherKeyPath(); }

// The new key of a build that has not been put in place yet.
qelString pendingKeyFilePath() { return keyFilePath() + u".new"; }

bool putInPlace(const qelString& pending, const qelCipherKey& key) {
    // The key file is written before the pending one is removed, so a stop between the two steps
    // leaves the key on disk twice and not lost.
    if (!qelFile::replaceContent(keyFilePath(), key.hexDigits() + "\n", true, qelFile::privateMode)) return false;
    qelFile::remove(pending);
    useCipherKey(key);
    return true;
}

// A pending key file that a build left behind: in place when the database
// took the key, else removed.
void settlePendingKey(const CipherKeyCheck& check, bool hasCheck) {
    const qelString pending = pendingKeyFilePath();
    qelCipherKey key;
    if (readCipherKeyFile(pending, key) == 0) return;
    // The check value is saved in the same transaction as the re-encrypted rows, so a match shows
    // that the build which wrote this pending key was committed.
    if (hasCheck && key.checkValue() == check.KeyCheck && putInPlace(pending, key)) {
        getApplication().appendLog(keyFilePath() + u": the database's new cipher key was put in place");
        return;
    }
    qelFile::remove(pending);
}

qelString keyProblem(bool missing) {
    const qelString path = keyFilePath();
    return (missing ? path + u" is missing, but the database was set up with a cipher key of its own."
                    : path + u" holds another cipher key than the one the database was set up with.") +
           u" Copy the file qelCipher.key from the application folder of the first terminal to " + path +
           u" and start the program again.";
}

}  // namespace

bool checkDatabaseKey(IDatabase& database, qelString& problem) {
    problem = qelString();
    qelRecordStore::On records(&database);
    CipherKeyCheck check;
    const bool hasCheck = check.load();
    // Has to come before the comparison below, because it may change the active key to the one the
    // database already uses.
    settlePendingKey(check, hasCheck);
    // Without a check record there is nothing to compare with, so the terminal may start; the next
    // schema build writes the record.
    if (!hasCheck) return true;
    if (check.KeyCheck != qelCipherKey::active().checkValue()) {
        problem = keyProblem(!qelFile::exists(keyFilePath()));
        return false;
    }
    KeyedLookupHash::setLayered(check.layeredHashes());
    return true;
}

bool DatabaseKeying::run(qelString& error) {
    CipherKeyCheck check;
    const bool hasCheck = check.load();
    // Compared before any row is converted, so that stored data is not rewritten under a key that
    // does not belong to it.
    if (hasCheck && check.KeyCheck != qelCipherKey::active().checkValue()) {
        error = keyProblem(!qelFile::exists(keyFilePath()));
        return false;
    }
    // The old rows are read under the key they were written with.
    if (!StoredDataUpgrade::convertOldRows(error)) return false;
    if (hasCheck) return true;
    // Without an application folder there is no place for a key of its own.
    if (cipherKeyIsBuiltIn()) return getApplication().getDataFolder().isEmpty() || keyWithNewKey(error);
    // Here the terminal has a key of its own but the database has no check record yet, so the
    // active key is recorded as the database's.
    check.KeyCheck = qelCipherKey::active().checkValue();
    check.HashForm = KeyedLookupHash::isLayered() ? CipherKeyCheck::layeredForm : CipherKeyCheck::directForm;
    return check.save(error);
}

bool DatabaseKeying::keyWithNewKey(qelString& error) {
    if (!qelCipherKey::random(newKey)) {
        error = u"No random cipher key could be made";
        return false;
    }
    if (!StoredDataUpgrade::rekeyFromBuiltIn(newKey, error)) return false;
    CipherKeyCheck check;
    check.KeyCheck = newKey.checkValue();
    check.HashForm = CipherKeyCheck::layeredForm;
    if (!check.save(error)) return false;
    // Written while the transaction is still open: should the program stop right after the commit,
    // the key that the rows now need is already on disk.
    if (!writeCipherKeyFile(pendingKeyFilePath(), newKey)) {
        error = pendingKeyFilePath() + u": the new cipher key cannot be written";
        return false;
    }
    // Set only once everything has succeeded; after an earlier failure finish finds it false and
    // does nothing.
    pending = true;
    return true;
}

void DatabaseKeying::finish(bool committed) {
    if (!pending) return;
    pending = false;
    const qelString path = pendingKeyFilePath();
    if (!committed) {
        qelFile::remove(path);
        return;
    }
    // The committed rows are under the new key from now on, so this run must use it even when the
    // key file cannot be replaced below.
    useCipherKey(newKey);
    KeyedLookupHash::setLayered(true);
    // Otherwise the key stays pending; the next start puts it in place.
    if (!putInPlace(path, newKey))
        getApplication().appendLog(keyFilePath() + u": the database's new cipher key could not be put in place yet");
}
