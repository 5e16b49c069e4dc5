// What a table structure offers the objects it owns.
#pragma once

class IQuarvoTableStructure {
public:
    static constexpr const char* IID = "IQuarvoTableStructure";

    // Another structure of the same list uses the same descriptor.
    virtual bool DescriptorDuplicate() const = 0;

protected:
    ~IQuarvoTableStructure() = default;
};
