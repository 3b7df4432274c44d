#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Image;
class RankService;
class Slider;
class Text;

// The small rank view: tier name, badge and progress to the next tier ("120 / 200"; at the top only the
// trophy count).
class RankWidgetUI final : public Component {
public:
    Text* rankNameText = nullptr;
    Slider* rankProgressSlider = nullptr;
    Text* rankProgressText = nullptr;
    Image* rankIconImage = nullptr;

    void SetRankService(RankService* service) { _rankService = service; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RankService* _rankService = nullptr;
    ScopedConnection<> _changed;
};

}  // namespace tavrin
