#pragma once

namespace Orvane::Core {

template <class TData = void, class TStaticData = void, class TBaseBalance = void>
class BaseModel;

// The common root of models.
template <>
class BaseModel<void, void, void> {
public:
    virtual ~BaseModel() = default;
};

// A model over its save record, its configuration (nullptr when its key has none) and its balance.
// Features override Init, call this one first, then build their derived state.
template <class TData, class TStaticData, class TBaseBalance>
class BaseModel : public BaseModel<> {
public:
    TData* data = nullptr;
    TStaticData* staticData = nullptr;
    TBaseBalance* balance = nullptr;

    virtual void Init(TData* data, TStaticData* staticData, TBaseBalance* balance) {
        this->data = data;
        this->staticData = staticData;
        this->balance = balance;
    }
};

}  // namespace Orvane::Core
