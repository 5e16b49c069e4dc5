// A reference to an object-manager node that knows when the node is gone:
// refreshes free nodes while method windows still hold them, so a window
// never keeps a plain pointer to its node.
#pragma once

#include <memory>

class TYOM_Elementar;

class TYOMRef {
public:
    TYOMRef() = default;
    // Null or a node whose run-time state is set up.
    TYOMRef(TYOM_Elementar* Node);  // NOLINT: a node converts to its reference

    // The node, or null when none was set or it has been freed since.
    TYOM_Elementar* Get() const
    {
        const std::shared_ptr<TYOM_Elementar* const> token = FToken.lock();
        return token ? *token : nullptr;
    }
    bool IsBoundTo(const TYOM_Elementar* Node) const { return Node && Get() == Node; }
    void Reset() { FToken.reset(); }

private:
    std::weak_ptr<TYOM_Elementar* const> FToken;
};
