#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "framework/corvane/sound/SoundInstaller.h"

namespace engine {
class SignalBus;
class Toggle;
}  // namespace engine

namespace corvane::sound {

class ISounds;
class IVibrations;

/// Binds the toggle on its object to one player setting: before the first frame the toggle
/// shows the setting (flipped when `inverted`), and each switch of it writes the setting and
/// fires `SettingsChanged`.
class SettingsToggle : public engine::Component {
public:
    /// The toggle shows "on" while the setting is off. Default false.
    bool inverted = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Writes `state` to the setting, then fires `SettingsChanged`.
    void UpdateSettings(bool state);

    virtual bool InitialState() const = 0;
    virtual SettingsType Type() const = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("inverted", &SettingsToggle::inverted);
    }

protected:
    void InjectBus(std::shared_ptr<engine::SignalBus> bus) { bus_ = std::move(bus); }
    virtual void UpdateSettingsInternal(bool state) = 0;

private:
    engine::Toggle& RequireToggle() const;

    std::shared_ptr<engine::SignalBus> bus_;
    engine::Toggle* toggle_ = nullptr;
    engine::Subscription changed_;
};

/// A settings toggle over the service `S` that keeps its setting.
template <typename S, SettingsType kType>
class ServiceSettingsToggle : public SettingsToggle {
public:
    void Inject(std::shared_ptr<engine::SignalBus> bus, std::shared_ptr<S> service) {
        InjectBus(std::move(bus));
        service_ = std::move(service);
    }
    SettingsType Type() const override { return kType; }

protected:
    std::shared_ptr<S> service_;
};

/// The sounds setting.
class SoundSettingsToggle : public ServiceSettingsToggle<ISounds, SettingsType::Sound> {
public:
    bool InitialState() const override;

protected:
    void UpdateSettingsInternal(bool state) override;
};

/// The music setting.
class MusicSettingsToggle : public ServiceSettingsToggle<ISounds, SettingsType::Music> {
public:
    bool InitialState() const override;

protected:
    void UpdateSettingsInternal(bool state) override;
};

/// The vibrations setting.
class VibroSettingsToggle : public ServiceSettingsToggle<IVibrations, SettingsType::Vibration> {
public:
    bool InitialState() const override;

protected:
    void UpdateSettingsInternal(bool state) override;
};

}  // namespace corvane::sound
