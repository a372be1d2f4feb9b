#pragma once
#include <functional>

class CImageManager;
struct InterfaceWindowLine;

// Where the game room's images, interface files and card effects are loaded.
class CGameRoomResourceLoader {
public:
    virtual ~CGameRoomResourceLoader() = default;
    // kind false: BMP (from its image container), true: TGA with alpha.
    virtual bool LoadTexture(int index, const char* path, bool tga) = 0;
    // `extended`: the Ex reader of the TGA interface files.
    virtual bool LoadInterfaceFile(const char* path, bool extended) = 0;
    virtual bool LoadCardEffects() = 0;
    virtual void ShowErrorMessage(const char* text) = 0;
};

// Loads the game room's resources in their fixed order; false at the first failure (an
// interface file's failure also shows "###ERROR### interface").
bool LoadGameRoomResource(CGameRoomResourceLoader& loader);

// The loader over the client's image manager; interface WINDOW lines go to `window`, the card
// effects to `loadEffects`.
class CImageManagerResourceLoader : public CGameRoomResourceLoader {
public:
    CImageManagerResourceLoader(CImageManager& images,
                                std::function<void(const InterfaceWindowLine&)> window,
                                std::function<bool()> loadEffects);
    bool LoadTexture(int index, const char* path, bool tga) override;
    bool LoadInterfaceFile(const char* path, bool extended) override;
    bool LoadCardEffects() override;
    void ShowErrorMessage(const char* text) override;

private:
    CImageManager& m_Images;
    std::function<void(const InterfaceWindowLine&)> m_Window;
    std::function<bool()> m_LoadEffects;
};
