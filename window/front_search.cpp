// SPDX-License-Identifier: MIT

#include "window/front_search.hpp"

#include <chrono>
#include <utility>

FrontSearch::FrontSearch(std::function<void(const Found&)> found, QObject* parent)
    : QObject(parent), found_(std::move(found)), worker_(new QObject) {
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("optimiser search"));
    thread_.start();
}

// A search still running stops at its next look at the flag; its result goes nowhere.
FrontSearch::~FrontSearch() {
    if (cancel_) {
        cancel_->store(true);
    }
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void FrontSearch::request(const optimiser::Requirements& requirements,
                          const optimiser::Limits& limits) {
    if (cancel_) {
        cancel_->store(true);
    }
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    const std::uint64_t number = ++pending_;
    QMetaObject::invokeMethod(
        worker_,
        [this, requirements, limits, cancel, number] {
            // A request already overtaken is not started at all.
            Found found{requirements, limits, {}, 0};
            if (!cancel->load()) {
                const auto start = std::chrono::steady_clock::now();
                found.result = optimiser::search(requirements, limits, cancel.get());
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                found.milliseconds = took.count();
            }
            const bool cancelled = cancel->load() || found.result.cancelled;
            // Back on the asking thread; dropped there if a newer request came meanwhile.
            QMetaObject::invokeMethod(
                this,
                [this, found = std::move(found), cancelled, number] {
                    if (number != pending_) {
                        return;
                    }
                    handed_ = number;
                    if (!cancelled) {
                        found_(found);
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
