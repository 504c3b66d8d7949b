// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/design_search.hpp"

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

// The optimiser's search on a thread of its own, so that the window never waits for it. A
// newer request cancels the one before; only the newest one's result is handed back, on the
// thread that asked, through `found`.
class FrontSearch : public QObject {
    Q_OBJECT

public:
    struct Found {
        optimiser::Requirements requirements;
        optimiser::Limits limits;
        optimiser::Result result;
        double milliseconds = 0;
    };

    explicit FrontSearch(std::function<void(const Found&)> found, QObject* parent = nullptr);
    ~FrontSearch() override;

    void request(const optimiser::Requirements& requirements, const optimiser::Limits& limits);
    // Whether a request has yet to hand back its result.
    bool busy() const { return pending_ != handed_; }

private:
    std::function<void(const Found&)> found_;
    QThread thread_;
    QObject* worker_ = nullptr; // lives on thread_
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::uint64_t pending_ = 0; // the newest request's number
    std::uint64_t handed_ = 0;  // the last one whose result was handed back or dropped
};
