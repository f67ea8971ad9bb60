/*
 * Runs a row of tabs in which selecting one hides all panels, restores all button sprites and then
 * activates the chosen tab. Init has to run before the first OnEnable, because it records the
 * sprites that deselecting puts back. DeselectAll is the lighter reset, restoring sprites without
 * touching panels. The two colour fades run as coroutines whose handles are kept so that a newer
 * selection can stop them.
 */
#include "ui/parent_centre/menu_button_panel.h"

#include "core/extensions/tamblin_utils.h"

namespace Tamblin::UI {

void MenuButtonPanel::Awake() {
    Init();
}

void MenuButtonPanel::Init() {
    engine::Ref<MenuButtonPanel> self = this;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        MenuTab& tab = tabs[i];
        // A tab without a button gets no listener and no image, but as the first tab it can still
        // show its panel and set the colours.
        if (!tab.button) continue;
        // The index is captured, not a reference to the tab, so the callback stays valid if the
        // vector's storage moves; the bounds check covers a shorter vector.
        tab.button->onClick().AddListener([self, i] {
            if (self && i < self->tabs.size()) self->OnTabSelect(self->tabs[i]);
        });
        tab.image = tab.button->sceneObject()->GetComponent<engine::Image>();
        // Must be read while the button still shows its unselected look. Running Init again after
        // a selection would record the selected sprite here and add a second listener.
        tab.deselectedSprite = tab.image ? tab.image->sprite() : nullptr;
    }
}

void MenuButtonPanel::OnEnable() {
    DeactivateAll();
    if (!tabs.empty()) ActivateMenuTab(tabs.front());
}

void MenuButtonPanel::OnDisable() {
    DeactivateAll();
}

void MenuButtonPanel::OnDestroy() {
    for (MenuTab& tab : tabs)
        if (tab.button) tab.button->onClick().RemoveAllListeners();
}

void MenuButtonPanel::OnTabSelect(MenuTab& tab) {
    DeactivateAll();
    ActivateMenuTab(tab);
}

void MenuButtonPanel::ActivateMenuTab(MenuTab& tab) {
    if (tab.panel) tab.panel->SetActive(true);
    if (tab.image) tab.image->SetSprite(tab.selectedSprite.get());
    // Two fades writing to the same images would fight over their colour. The new fade starts from
    // the colour at which the stopped one left the first image.
    if (headerColorRoutine) StopCoroutine(*headerColorRoutine);
    if (backingColorRoutine) StopCoroutine(*backingColorRoutine);
    headerColorRoutine = StartCoroutine(ImageColorChange(headerImages, tab.HeaderColor));
    backingColorRoutine =
        StartCoroutine(ImageColorChange(buttonPanelBGs, tab.buttonPanelBackingColor));
}

void MenuButtonPanel::DeactivateTab(MenuTab& tab) {
    if (tab.panel) tab.panel->SetActive(false);
    DeselectTab(tab);
}

void MenuButtonPanel::DeselectTab(MenuTab& tab) {
    if (tab.image) tab.image->SetSprite(tab.deselectedSprite.get());
}

void MenuButtonPanel::DeactivateAll() {
    for (MenuTab& tab : tabs) DeactivateTab(tab);
}

void MenuButtonPanel::DeselectAll() {
    for (MenuTab& tab : tabs) DeselectTab(tab);
}

// The images are taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first suspension.
engine::Routine MenuButtonPanel::ImageColorChange(std::vector<engine::Ref<engine::Image>> images,
                                                  engine::Color target) {
    // An empty list or a null first image means no fade at all, as the starting colour comes from
    // that image.
    if (images.empty() || !images.front()) co_return;
    const engine::Color start = images.front()->color();
    auto step = [images, start, target](float t) {
        // Linear blend per channel: from 0.2 to 1.0 at t = 0.5 gives 0.2 + 0.8 * 0.5 = 0.6. Every
        // image gets this same colour, so one that began with a different colour jumps to it at
        // the first step.
        const engine::Color c{
            start.r + (target.r - start.r) * t, start.g + (target.g - start.g) * t,
            start.b + (target.b - start.b) * t, start.a + (target.a - start.a) * t};
        for (const auto& image : images)
            if (image) image->SetColor(c);
    };
    auto fade = Tamblin::Utils::DoActionForDuration(kColorChangeDuration, step);
    co_await std::move(fade);
}

}  // namespace Tamblin::UI

// The image and the deselected sprite are not registered, as Init fills them from the button.
ENGINE_REGISTER(Tamblin::UI::MenuButtonPanel::MenuTab, void, "Tamblin.UI.MenuButtonPanel.MenuTab",
                t.Field("button", &Tamblin::UI::MenuButtonPanel::MenuTab::button);
                t.Field("panel", &Tamblin::UI::MenuButtonPanel::MenuTab::panel);
                t.Field("selectedSprite", &Tamblin::UI::MenuButtonPanel::MenuTab::selectedSprite);
                t.Field("HeaderColor", &Tamblin::UI::MenuButtonPanel::MenuTab::HeaderColor);
                t.Field("buttonPanelBackingColor",
                        &Tamblin::UI::MenuButtonPanel::MenuTab::buttonPanelBackingColor))

ENGINE_REGISTER(Tamblin::UI::MenuButtonPanel, engine::GameBehaviour, "Tamblin.UI.MenuButtonPanel",
                t.Field("tabs", &Tamblin::UI::MenuButtonPanel::tabs);
                t.Field("headerImages", &Tamblin::UI::MenuButtonPanel::headerImages);
                t.Field("buttonPanelBGs", &Tamblin::UI::MenuButtonPanel::buttonPanelBGs))
