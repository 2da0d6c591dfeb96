#pragma once

#include "bodyfiller.h"

#include <fb/attachment.h>

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

// Writes the bodies of a large base into TEXTS on a thread of its own, over its own connection:
// growing a body to its size, packing it and the engine's work on the blob run beside the
// builder, which writes the rows of the main database meanwhile. The queue is bounded, so memory
// stays bounded however many bodies come; bodies are written in the order they come.
class BodyWriter
{
public:
    struct Totals
    {
        qint64 bodies = 0;
        qint64 packed = 0;
        qint64 rawBytes = 0;
        qint64 storedBytes = 0;
        int largest = 0;
    };

    BodyWriter(const QString &textsFile, const Fb::ConnectParams &params, quint32 seed);
    ~BodyWriter();
    BodyWriter(const BodyWriter &) = delete;
    BodyWriter &operator=(const BodyWriter &) = delete;

    // Queues a body; `size` 0 keeps it as it is. Waits while the queue is full. Throws what the
    // writer failed with.
    void add(int id, QByteArray body, int size, bool pack);
    // Writes what is queued, commits and stops the thread. Throws what the writer failed with.
    void finish();
    Totals totals() const { return m_totals; }

private:
    struct Job
    {
        int id;
        QByteArray body;
        int size;
        bool pack;
    };
    void run();
    void write();
    void rethrow();

    const QString m_textsFile;
    const Fb::ConnectParams m_params;
    const BodyFiller::Padding m_padding;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    bool m_closing = false;
    std::exception_ptr m_failure;
    bool m_failureReported = false;
    Totals m_totals;
    std::thread m_thread;
};
