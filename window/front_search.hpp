// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The optimiser's search on a thread of its own, so that the window never waits for it. A
// newer request cancels the one before; only the newest one's result is handed back, on the
// thread that asked, through `found`. Asked for one core, it rates the core as well.
class FrontSearch : public QObject {
    Q_OBJECT

public:
    struct Request {
        optimiser::Requirements requirements;
        optimiser::Limits limits;
        std::optional<optimiser::RatedCore> core; // none: every core of the series
        optimiser::PowerRange powers;             // the rated powers a rating tries
    };
    struct Found {
        optimiser::Requirements requirements;
        optimiser::Limits limits;
        optimiser::Result result; // the front and picks at the requirements' Sn
        std::optional<optimiser::RatedCore> core;
        std::optional<optimiser::Rating> rating; // of `core`, when asked for one
        optimiser::PowerRange powers;            // the rated powers it tried
        double milliseconds = 0;
    };

    explicit FrontSearch(std::function<void(const Found&)> found, QObject* parent = nullptr);
    ~FrontSearch() override;

    void request(const Request& request);
    void request(const optimiser::Requirements& requirements, const optimiser::Limits& limits) {
        request(Request{requirements, limits, std::nullopt, {}});
    }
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

// Whether two requests ask the same: a request equal to the last one searches nothing anew.
bool sameRequest(const FrontSearch::Request& x, const FrontSearch::Request& y);
