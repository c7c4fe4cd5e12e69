#pragma once
// A QIODevice that accepts writes into memory until a byte budget is used up,
// then fails every further write. Lets tests provoke "disk full" and
// "drive pulled" paths without relying on file permissions (tests run as root).

#include <QByteArray>
#include <QIODevice>

class FailDevice : public QIODevice
{
    Q_OBJECT
public:
    // failAfter: number of bytes accepted before writes start failing;
    // a negative value never fails.
    explicit FailDevice(qint64 failAfter, QObject *parent = nullptr);

    const QByteArray &written() const { return m_data; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 m_failAfter;
    QByteArray m_data;
};
