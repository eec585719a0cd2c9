#pragma once
// What the update tests and the update benchmark share: a throwaway signing key, a signed version text
// that describes an installer, a small gzip answer that inflates to a great many bytes, and a catcher that
// answers the update windows' message boxes.
#include "dialogs/repairFinishDialog.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <openssl/evp.h>
#include <zlib.h>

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

// A gzip file of `mebibytes` MiB of zero bytes, about a thousandth of that in size. One MiB is deflated
// after a full flush, which leaves the compressor as it was before, so that piece stands for every MiB.
inline QByteArray GzipOfZeros(int mebibytes) {
    constexpr int kMiB = 1024 * 1024;
    const QByteArray zeros(kMiB, '\0');
    z_stream stream{};
    if (mebibytes < 2 || deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    auto deflateSome = [&stream](const QByteArray& in, int flush) {
        QByteArray out(kMiB, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        out.truncate(out.size() - int(stream.avail_out));
        return out;
    };
    QByteArray gzip = deflateSome(zeros, Z_FULL_FLUSH);
    const QByteArray piece = deflateSome(zeros, Z_FULL_FLUSH);
    for (int i = 1; i < mebibytes; ++i)
        gzip += piece;
    const QByteArray end = deflateSome(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    // The trailer zlib wrote counts two MiB; this one counts them all.
    gzip += end.left(end.size() - 8);
    uLong crcOfMiB = crc32(0L, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(kMiB));
    uLong crc = crcOfMiB;
    for (int i = 1; i < mebibytes; ++i)
        crc = crc32_combine(crc, crcOfMiB, kMiB);
    const quint32 size = quint32(quint64(mebibytes) * kMiB);
    for (quint32 value : {quint32(crc), size})
        for (int shift = 0; shift < 32; shift += 8)
            gzip += char((value >> shift) & 0xff);
    return gzip;
}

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
