// SPDX-License-Identifier: MIT

#include "window/front_search.hpp"

#include "optimiser/core_front.hpp"

#include <chrono>
#include <utility>

namespace {

bool sameCore(const optimiser::RatedCore& x, const optimiser::RatedCore& y) {
    return x.seriesWidth == y.seriesWidth && x.geometry.a == y.geometry.a &&
           x.geometry.b == y.geometry.b && x.geometry.c == y.geometry.c &&
           x.geometry.hw == y.geometry.hw;
}

} // namespace

bool sameRequest(const FrontSearch::Request& x, const FrontSearch::Request& y) {
    const bool sameCores =
        x.core.has_value() == y.core.has_value() &&
        (!x.core || (sameCore(*x.core, *y.core) && x.powers.smallest == y.powers.smallest &&
                     x.powers.largest == y.powers.largest));
    return sameCores && x.requirements == y.requirements && x.limits == y.limits;
}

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

void FrontSearch::request(const Request& request) {
    if (cancel_) {
        cancel_->store(true);
    }
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    const std::uint64_t number = ++pending_;
    QMetaObject::invokeMethod(
        worker_,
        [this, request, cancel, number] {
            // A request already overtaken is not started at all.
            Found found{
                request.requirements, request.limits, {}, request.core, {}, request.powers, 0};
            if (!cancel->load()) {
                const auto start = std::chrono::steady_clock::now();
                if (request.core) {
                    // Both with the same limits, so that the answer and the front agree.
                    found.rating = optimiser::rate(request.requirements, request.limits,
                                                   *request.core, request.powers, cancel.get());
                    found.result = optimiser::searchCore(request.requirements, request.limits,
                                                         *request.core, cancel.get());
                } else {
                    found.result =
                        optimiser::search(request.requirements, request.limits, cancel.get());
                }
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                found.milliseconds = took.count();
            }
            const bool cancelled = cancel->load() || found.result.cancelled ||
                                   (found.rating && found.rating->cancelled);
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
