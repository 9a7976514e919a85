// Bounds recursion that the input drives:
//     KdDepthGuard depth;
//     if (depth.exceeded()) { kdMsg().err(file, line, cae::kNestedTooDeeply); return false; }
#pragma once

class KdDepthGuard {
public:
    static constexpr int kDefaultLimit = 1000;

    // Counts together with every other guard made this way, as they all share one stack.
    KdDepthGuard() : KdDepthGuard(sharedDepth_, kDefaultLimit) {}

    KdDepthGuard(int& depth, int limit) : depth_(depth), exceeded_(++depth > limit) {}
    KdDepthGuard(const KdDepthGuard&) = delete;
    KdDepthGuard& operator=(const KdDepthGuard&) = delete;
    ~KdDepthGuard() { --depth_; }

    [[nodiscard]] bool exceeded() const { return exceeded_; }

private:
    static inline int sharedDepth_ = 0;

    int& depth_;
    bool exceeded_;
};
