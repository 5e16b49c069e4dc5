// Process-wide installed objects: the services the libraries reach through
// one reference each (message texts, dialogs, the registry, settings) and the
// global objects the start-up creates. An installer puts one in place and, when
// it ends, puts back what was there before, so that installations nest (a
// test inside another, a setting changed for one operation) and are undone
// in the reverse order of making them, also when an exception ends the scope.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// One installation, undone when it is destroyed.
class TQuarvoInstallation {
public:
    TQuarvoInstallation() = default;
    TQuarvoInstallation(const TQuarvoInstallation&) = delete;
    TQuarvoInstallation& operator=(const TQuarvoInstallation&) = delete;
    virtual ~TQuarvoInstallation() = default;
};

// Installs a value through a Set... routine and puts back, at the end, the
// value the matching getter gave before (or the value named to restore).
template <class T, class Arg = const T&>
class TQuarvoInstaller final : public TQuarvoInstallation {
public:
    using TSetter = void (*)(Arg);
    // Installs Value.
    template <class Get>
    TQuarvoInstaller(Get Getter, TSetter Setter, T Value) : FSetter(Setter), FPrevious(Getter())
    {
        FSetter(std::move(Value));
    }
    // Changes nothing now; what is installed now comes back at the end.
    template <class Get>
    TQuarvoInstaller(Get Getter, TSetter Setter) : FSetter(Setter), FPrevious(Getter())
    {
    }
    // For a slot without a getter: installs Value, Restore at the end.
    TQuarvoInstaller(TSetter Setter, T Value, T Restore) : FSetter(Setter), FPrevious(std::move(Restore))
    {
        FSetter(std::move(Value));
    }
    ~TQuarvoInstaller() override { FSetter(FPrevious); }

private:
    TSetter FSetter;
    T FPrevious;
};

template <class R, class A>
TQuarvoInstaller(R (*)(), void (*)(A)) -> TQuarvoInstaller<std::remove_cvref_t<R>, A>;
template <class R, class A, class V>
TQuarvoInstaller(R (*)(), void (*)(A), V&&) -> TQuarvoInstaller<std::remove_cvref_t<R>, A>;
template <class A, class V, class W>
TQuarvoInstaller(void (*)(A), V&&, W&&) -> TQuarvoInstaller<std::remove_cvref_t<A>, A>;

// A global object a start-up step created: its Free... routine releases it
// at the end.
class TQuarvoCreated final : public TQuarvoInstallation {
public:
    explicit TQuarvoCreated(void (*Free)()) : FFree(Free) {}
    ~TQuarvoCreated() override
    {
        if (FFree) FFree();
    }

private:
    void (*FFree)();
};

// The installations of a start-up in the order they were made. Ending (or
// UndoAll) undoes them the last first, each once: the shut-down order is the
// start-up order reversed, also for a start-up that stopped half-way.
class TQuarvoInstallations {
public:
    TQuarvoInstallations() = default;
    TQuarvoInstallations(const TQuarvoInstallations&) = delete;
    TQuarvoInstallations& operator=(const TQuarvoInstallations&) = delete;
    ~TQuarvoInstallations() { UndoAll(); }

    template <class... Args>
    void Install(Args&&... A)
    {
        Add(std::unique_ptr<TQuarvoInstallation>(
            new decltype(TQuarvoInstaller(std::forward<Args>(A)...))(std::forward<Args>(A)...)));
    }
    // Free runs at the end, in its place in the order.
    void Created(void (*Free)()) { Add(std::make_unique<TQuarvoCreated>(Free)); }
    void Add(std::unique_ptr<TQuarvoInstallation> Installation)
    {
        FDone.reserve(FDone.size() + 1);
        FDone.push_back(std::move(Installation));
    }
    int Count() const { return int(FDone.size()); }
    void UndoAll() noexcept
    {
        while (!FDone.empty()) {
            std::unique_ptr<TQuarvoInstallation> last = std::move(FDone.back());
            FDone.pop_back();
        }
    }

private:
    std::vector<std::unique_ptr<TQuarvoInstallation>> FDone;
};
