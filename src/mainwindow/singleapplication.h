#pragma once

#include <QApplication>

class SingleInstanceSegment;

// An application object that tells whether another process with the same key
// runs, and passes short texts from later processes to the first one. The
// segment logic lives in SingleInstanceSegment.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char **argv, const QString &key);

    bool isRunning() const;
    bool sendMessage(const QString &message);

public slots:
    void checkForMessage();

signals:
    void messageAvailable(QString message);

private:
    SingleInstanceSegment *m_segment = nullptr;
};
