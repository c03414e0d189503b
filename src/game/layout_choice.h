#pragma once

// Window geometry of the chosen-list window that differs between the games. Tops that are the same everywhere
// (the list at 20, the banner at 161, the second row of commands 43 below the first, each label 16 below its
// button) live with the window.
namespace zelvo {

struct ChoiceLayout {
    int width = 500; // the window's content size
    int height = 592;
    int listWidth = 236; // StrGrid and CountLabel
    const char* StrGridWidths = "25,25,25,25,25,25,25,30,15";
    int commandTop = 13; // ResetButton and SaveButton; EraseButton and LoadButton below them
    int ResetButtonLeft = 295; // with EraseButton
    int ResetTextLeft = 340; // with EraseText
    int SaveButtonLeft = 396; // with LoadButton
    int SaveTextLeft = 443; // with LoadText
    int afiImageLeft = 277; // afi2Button sits in the banner's lower right corner
    int numberX = 415; // number panel origin; ten members per column
    int numberY = 235;
};

extern const ChoiceLayout kChoiceLayout7;
extern const ChoiceLayout kChoiceLayout6;
extern const ChoiceLayout kChoiceLayout5;

} // namespace zelvo
