#pragma once
// What the update tests and the update benchmark share: a throwaway signing key, a signed version text
// that describes an installer, and a catcher that answers the update windows' message boxes.
#include "dialogs/repairFinishDialog.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <openssl/evp.h>

#include <memory>

namespace update_test {

// A throwaway Ed25519 key pair made for this test run only.
struct TestKey {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};

    static TestKey Generate() {
        TestKey made;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY* key = nullptr;
        if (context && EVP_PKEY_keygen_init(context.get()) == 1 && EVP_PKEY_keygen(context.get(), &key) == 1)
            made.key.reset(key);
        return made;
    }
    QByteArray PublicKey() const { return PublicKeyOf(key.get()); }
    static QByteArray PublicKeyOf(EVP_PKEY* key) {
        QByteArray raw(32, '\0');
        size_t length = raw.size();
        if (!key ||
            EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &length) != 1)
            return QByteArray();
        return raw;
    }
    QByteArray Sign(const QByteArray& text) const {
        QByteArray signature(64, '\0');
        size_t length = signature.size();
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
            EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                           reinterpret_cast<const unsigned char*>(text.constData()), text.size()) != 1)
            return QByteArray();
        return signature;
    }
};

inline QByteArray VersionText(const QByteArray& lines, const QByteArray& installer) {
    return lines + "size=" + QByteArray::number(installer.size()) +
           "\nsha256=" + QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() + "\n";
}

// With LUMIVEX_SCREENSHOTS naming a folder, a window is saved there for a person to look at.
inline void SaveForReview(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Answers the message boxes of the update windows and keeps their texts.
class MessageCatcher : public QObject {
public:
    MessageCatcher() {
        connect(&m_timer, &QTimer::timeout, this, &MessageCatcher::poll);
        m_timer.start(10);
    }
    QStringList texts;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<QMessageBox*>(modal) || qobject_cast<repairFinishDialog*>(modal))
            SaveForReview(modal, QStringLiteral("update-message-%1").arg(texts.size()));
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            box->accept();
        } else if (auto* finish = qobject_cast<repairFinishDialog*>(modal)) {
            texts << finish->repairedLabl->text();
            finish->OnOK();
        }
    }
    QTimer m_timer;
};

} // namespace update_test
