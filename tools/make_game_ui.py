#!/usr/bin/env python3
"""Writes the interface's files: the GameUI template and the Loading scene.

The layout is written for a 720 x 1280 phone held upright and matches width and height half
and half, so one canvas unit is one pixel on it and on a 1280 x 720 window alike: panels fit
in 720 units of height, the HUD hugs the corners. Run:

    python3 tools/make_game_ui.py [--out DIR]
"""
from menu import ALL_KINDS, CATALOGUE, dish_card
from scenegen import main, node

WHITE = [1, 1, 1, 1]
INK = [0.13, 0.2, 0.32, 1]
SEA = [0.12, 0.55, 0.86, 1]
ORANGE = [1, 0.55, 0.16, 1]
GREEN = [0.29, 0.78, 0.36, 1]
GOLD = [1, 0.8, 0.2, 1]
CREAM = [1, 0.97, 0.9, 1]
RED = [0.94, 0.33, 0.3, 1]
SHADOW = [0, 0, 0, 0.22]
CHIP = [0.06, 0.2, 0.34, 0.6]
CARD = [0.87, 0.94, 1, 1]

# The fewest canvas units the HUD keeps: across, the money and the backpack on the left, the
# level ring in the middle and the gear on the right side by side (a tall phone's width would
# put the ring over the money); up, the panels' 720.
HUD_MINIMUM = [700, 720]

# The upgrades a designer tunes: what one purchase adds, and the price factor (a purchase
# costs the factor times the next level).
BACKPACK_PER_UPGRADE = 1   # fish the backpack holds more
BACKPACK_COST_PER_LEVEL = 60
SPEED_PER_UPGRADE = 0.5    # metres a second the walk gains
SPEED_COST_PER_LEVEL = 80


def rect(anchor_min, anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min)}
    if tuple(pivot) != (0.5, 0.5):
        fields["pivot"] = list(pivot)
    if tuple(pos) != (0, 0):
        fields["anchoredPosition"] = list(pos)
    fields["sizeDelta"] = list(size)
    return {"type": "RectTransform", "fields": fields}


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(color, sprite="", raycast=True, **more):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    if sprite:
        fields["sprite"] = sprite
    fields.update(more)
    return {"type": "UIImage", "fields": fields}


def box(color, corner, raycast=True):
    """A rounded box: the circle sliced, so its corners keep their radius at any size."""
    return image(color, "Circle", raycast, type="Sliced", sliceSize=corner)


def text(words, size, color=WHITE, align="MiddleCenter", shrink=False):
    """A label; `shrink`: set smaller where it would run out of its box (a value that grows)."""
    fields = {"color": color, "raycastTarget": False, "text": words, "fontSize": size}
    if align != "MiddleCenter":
        fields["alignment"] = align
    if shrink:
        fields["shrinkToFit"] = True
    return {"type": "UIText", "fields": fields}


def button(*calls):
    return {"type": "Button", "fields": {"calls": list(calls)}}


def call(target, method):
    return {"target": target, "method": method}


def asset_call(asset, method):
    return {"asset": asset, "method": method}


def player(clips, default, auto=True):
    fields = {"clips": clips, "clip": default}
    if not auto:
        fields["playAutomatically"] = False
    return {"type": "AnimationPlayer", "fields": fields}


def shadowed(name, place, body, children=(), extra=(), drop=6):
    """A widget with a soft drop shadow under its body (a sibling below it, moved down)."""
    fields = place["fields"]
    x, y = fields.get("anchoredPosition", (0, 0))
    shadow_place = rect(fields["anchorMin"], fields["anchorMax"], (x, y - drop),
                        fields["sizeDelta"], fields.get("pivot", (0.5, 0.5)))
    corner = body["fields"].get("sliceSize")
    shade = box(SHADOW, corner, raycast=False) if corner else image(SHADOW, body["fields"].get(
        "sprite", ""), raycast=False)
    return [node(name + "Shadow", shadow_place, shade),
            node(name, place, body, *extra, children=children)]


def title_text(name, words, size, place):
    """White words over a darker copy of themselves, a little lower."""
    fields = place["fields"]
    x, y = fields.get("anchoredPosition", (0, 0))
    low = rect(fields["anchorMin"], fields["anchorMax"], (x + 2, y - 4), fields["sizeDelta"],
               fields.get("pivot", (0.5, 0.5)))
    return [node(name + "Shadow", low, text(words, size, [0, 0, 0, 0.3])),
            node(name, place, text(words, size))]


def round_button(name, place, icon, icon_color, *components, icon_name="Icon"):
    return shadowed(name, place, image(WHITE, "Circle"), extra=components, children=[
        node(icon_name, rect((0.5, 0.5), size=(58, 58)), image(icon_color, icon, raycast=False))])


# ---- the in-game HUD

def money_counter():
    """The player's money; the icons of collected bills and tips fly to its coin."""
    path = "GameUI/GamePlayPanel/HUD/MoneyCounter"
    return node("MoneyCounter", rect((0, 1), pos=(20, -28), size=(196, 76), pivot=(0, 1)),
                box(CHIP, 38),
                {"type": "MoneyResourceUI", "fields": {
                    "moneyRecource": "MoneyRecource", "txtValue": path + "/Amount",
                    "moneyPrefab2D": "customers/MoneyIcon", "moneyTargets": path + "/Coin",
                    "canvas": "GameUI"}},
                children=[
                    node("Coin", rect((0, 0.5), pos=(38, 0), size=(60, 60)), image(GOLD, "Circle"),
                         children=[node("Sign", stretch(), text("$", 40, [0.62, 0.42, 0.05, 1]))]),
                    node("Amount", rect((0, 0), (1, 1), pos=(35, 0), size=(-86, 0)),
                         text("0", 48, WHITE, "MiddleLeft", shrink=True))])


def level_ring():
    path = "GameUI/GamePlayPanel/HUD/LevelRing"

    def badge(name, anchor, x, color):
        return node(name, rect(anchor, pos=(x, 0), size=(76, 76)), box(WHITE, 38), children=[
            node("Face", rect((0.5, 0.5), size=(64, 64)), box(color, 32)),
            node("Num", stretch(), text("1", 40))])

    return node("LevelRing", rect((0.5, 1), pos=(0, -20), size=(250, 92), pivot=(0.5, 1)),
                box(CHIP, 46),
                {"type": "LevelProgress_Circle", "fields": {
                    "fillImage": path + "/Ring/Fill", "num1_text": path + "/Current/Num",
                    "num2_text": path + "/Next/Num", "defaultColor": GOLD}},
                children=[
                    badge("Current", (0, 0.5), 46, SEA),
                    badge("Next", (1, 0.5), -46, [0.55, 0.62, 0.72, 1]),
                    node("Ring", rect((0.5, 0.5), size=(84, 84)), image([1, 1, 1, 0.3], "ThickRing"),
                         children=[
                             node("Fill", stretch(), image(GOLD, "ThickRing", raycast=False,
                                                           type="Filled", fillOrigin=2, fillAmount=0)),
                             node("Star", rect((0.5, 0.5), size=(44, 44)), image(GOLD, "Star", raycast=False))])])


def settings_menu():
    path = "GameUI/GamePlayPanel/HUD/SettingsMenu"

    def row(name, y, click):
        return node(name, rect((0, 1), (1, 1), pos=(0, y), size=(-32, 84), pivot=(0.5, 1)),
                    box([0.87, 0.94, 1, 1], 24), button(call(path, click)), children=[
                        node("Icon", rect((0, 0.5), pos=(50, 0), size=(56, 56)), image(SEA, raycast=False)),
                        node("Header", rect((0, 0), (1, 1), pos=(48, 0), size=(-112, 0)),
                             text("", 30, INK, "MiddleLeft"))])

    return node("SettingsMenu", rect((1, 1), pos=(-122, -20), size=(380, 216), pivot=(1, 1)),
                box(CREAM, 30),
                {"type": "Setting", "fields": {
                    "vibrationIcon": path + "/Vibration/Icon", "soundIcon": path + "/Sound/Icon",
                    "vibrateOff": "VibrateOff", "vibrateOn": "VibrateOn",
                    "soundOff": "SoundOff", "soundOn": "SoundOn",
                    "vibrationHeader": path + "/Vibration/Header", "soundHeader": path + "/Sound/Header"}},
                children=[row("Sound", -16, "OnSoundClick"), row("Vibration", -116, "OnVibrateClick")])


def level_counter():
    """A caption under the mute button, out of the way ahead: LEVEL and the level reached."""
    path = "GameUI/GamePlayPanel/HUD/LevelCounter"
    return node("LevelCounter", rect((1, 1), pos=(-20, -232), size=(170, 42), pivot=(1, 1)),
                box(CHIP, 21), {"type": "LevelNumberUI", "fields": {"txtCurrentLevel": path + "/Number"}},
                children=[node("Caption", rect((0, 0), (0.6, 1), pos=(-2, 0), size=(0, 0)),
                               text("LEVEL", 24, CREAM, "MiddleRight")),
                          node("Number", rect((0.62, 0), (1, 1), pos=(4, 0), size=(0, 0)),
                               text("1", 30, GOLD, "MiddleLeft"))])


def hud():
    hud_path = "GameUI/GamePlayPanel/HUD"
    gear = round_button("Gear", rect((1, 1), pos=(-20, -24), size=(88, 88), pivot=(1, 1)), "Gear", SEA,
                        button(call(hud_path + "/Gear", "OnClick"), call(hud_path + "/SettingsMenu", "OnGearClick")),
                        {"type": "SettingBtn", "fields": {"content": hud_path + "/SettingsMenu"}})
    mute = round_button("Mute", rect((1, 1), pos=(-20, -126), size=(88, 88), pivot=(1, 1)), "SoundOn", SEA,
                        button(call(hud_path + "/Mute", "OnClick")),
                        {"type": "MuteBtn", "fields": {"muteImage": hud_path + "/Mute/Icon",
                                                       "muteSprite": "SoundOff", "unMuteSprite": "SoundOn"}})
    return node("GamePlayPanel", stretch(),
                {"type": "GamePlayPanel", "fields": {"content": hud_path}},
                children=[node("HUD", stretch(), children=[money_counter(), level_ring(), level_counter(),
                                                           *mute, *gear, settings_menu()])])


def save_banner(parent):
    """Shown over everything while the game cannot save, with the reason; it takes no taps."""
    path = parent + "/SaveBanner"
    return node("SaveBanner", stretch(),
                {"type": "SaveBanner", "fields": {"content": path + "/Content",
                                                  "reasonTxt": path + "/Content/Reason"}},
                children=[node("Content", rect((0.5, 0), pos=(0, 24), size=(660, 116), pivot=(0.5, 0)),
                               box(RED, 30, raycast=False), active=False, children=[
                                   node("Title", rect((0, 1), (1, 1), pos=(0, -12), size=(-40, 46), pivot=(0.5, 1)),
                                        text("SAVING FAILED", 38)),
                                   node("Reason", rect((0, 0), (1, 0), pos=(0, 14), size=(-40, 40), pivot=(0.5, 0)),
                                        text("", 28, CREAM))])])


# ---- the panels

def window(panel, title, body_children=(), close_calls=(), animation=None, height=620, content=()):
    """A dimmed screen with a rounded window that pops up whenever the panel opens (`animation`,
    on the window; None for the default pop, False when `content`'s components animate it)."""
    close = round_button("Close", rect((1, 1), pos=(-8, -8), size=(80, 80), pivot=(0.5, 0.5)), "XMark", WHITE,
                         button(*close_calls))
    close[1]["components"][1] = image(RED, "Circle")
    anim = [] if animation is False else [animation or player(["panel/PopUp"], "panel/PopUp")]
    win_place = rect((0.5, 0.5), size=(600, height))
    return node("Content", stretch(), *content, children=[
        node("Dim", stretch(), image([0.04, 0.12, 0.22, 0.6])),
        node("Window", win_place, *anim, children=[
            *shadowed("Back", stretch(), box(CREAM, 44), drop=10),
            node("Header", rect((0, 1), (1, 1), pos=(0, 0), size=(0, 120), pivot=(0.5, 1)), box(SEA, 44),
                 children=title_text("Title", title, 54, stretch())),
            node("Body", rect((0, 0), (1, 1), pos=(0, -60), size=(-48, -168)), children=list(body_children)),
            *close])], active=False)


def panel(name, panel_type, event, title, fields=None, **window_args):
    """A panel over the screen: its window, and a connector to its PanelEvent asset."""
    panel_fields = {"content": "GameUI/" + name + "/Content"}
    panel_fields.update(fields or {})
    return node(name, stretch(),
                {"type": panel_type, "fields": panel_fields},
                {"type": "UIPanelEventConnector", "fields": {"panelEvent": event}},
                children=[window(name, title, **window_args)])


def level_up_panel():
    """The new level in a star, turning over from the old one as the window pops up, the fish
    it brings and its dish; the closing clip hides the panel at its end."""
    content = "GameUI/LevelUpPanel/Content"
    body = content + "/Window/Body"
    close = call(content, "ClosePanel")
    clips = player(["panel/LevelUpPanelAnimation", "panel/GetButtonBounce", "panel/LevelUpAnimationClosing"],
                   "", auto=False)
    manager = {"type": "LevelUpPanelManager", "fields": {
        "inventoryFishesProvider": CATALOGUE, "panel": "GameUI/LevelUpPanel",
        "txtLevelNumber": body + "/Star/Number", "txtFishName": body + "/Cards/NewFish/Name",
        "fishIcon": body + "/Cards/NewFish/Back/Icon", "anim": content, "foodLoader": body + "/Cards/NewDish"}}

    def card(name, x, caption, *components, children=()):
        return node(name, rect((0.5, 0.5), pos=(x, 0), size=(250, 250)), box(CARD, 30), *components,
                    children=[node("Caption", rect((0.5, 1), pos=(0, -22), size=(230, 34)),
                                   text(caption, 26, SEA)), *children])

    fish = card("NewFish", -135, "NEW FISH", children=[
        node("Back", rect((0.5, 0.5), pos=(0, 6), size=(130, 130)), box(WHITE, 65), children=[
            node("Icon", rect((0.5, 0.5), size=(110, 110)), image(WHITE, "Icon_Sardine", raycast=False))]),
        node("Name", rect((0.5, 0), pos=(0, 30), size=(240, 40)), text("", 30, INK))])
    dish = card("NewDish", 135, "NEW DISH",
                {"type": "FoodLoader", "fields": {"foods": [dish_card(k) for k in ALL_KINDS],
                                                  "foodParnet": body + "/Cards/NewDish/Spot"}},
                children=[node("Spot", rect((0.5, 0.5), pos=(0, -12), size=(220, 220)))])
    children = [
        node("Star", rect((0.5, 1), pos=(0, 4), size=(150, 150), pivot=(0.5, 1)), image(GOLD, "Star", raycast=False),
             children=[node("Number", rect((0.5, 0.5), pos=(0, -6), size=(100, 70)), text("1", 56, WHITE))]),
        node("Cards", rect((0.5, 0.5), pos=(0, -16), size=(520, 250)), children=[fish, dish]),
        *shadowed("Continue", rect((0.5, 0), pos=(0, 6), size=(340, 96), pivot=(0.5, 0)), box(GREEN, 48),
                  extra=[button(close)], children=title_text("Label", "CONTINUE", 44, stretch())),
    ]
    return panel("LevelUpPanel", "LevelUpPanel", "LevelUpPanelEvent", "LEVEL UP!", body_children=children,
                 close_calls=[close], animation=False, content=[clips, manager], height=700)


def backpack_icon(size):
    """The backpack of the HUD, drawn in shapes, `size` units across."""
    k = size / 56

    def part(name, pos, dims, color, sprite="RoundedRect"):
        return node(name, rect((0.5, 0), pos=(0, pos * k), size=(dims[0] * k, dims[1] * k)),
                    image(color, sprite, raycast=False))

    return [part("Strap", 50, (30, 30), [0.55, 0.27, 0.08, 1], "Ring"),
            part("Body", 24, (50, 46), [0.98, 0.58, 0.16, 1]),
            part("Flap", 36, (50, 20), [0.86, 0.42, 0.1, 1]),
            part("Pocket", 12, (28, 16), [0.86, 0.42, 0.1, 1]),
            part("Buckle", 28, (10, 10), [1, 0.85, 0.3, 1])]


def upgrade_row(name, y, title, note, icon, buy):
    """A card with the upgrade's icon, its name and level, what it adds, and the buy button
    with the price."""
    path = "GameUI/UpgradePanel/Content/Window/Body/" + name
    return node(name, rect((0, 1), (1, 1), pos=(0, y), size=(0, 190), pivot=(0.5, 1)), box(CARD, 30), children=[
        node("IconBack", rect((0, 0.5), pos=(74, 0), size=(116, 116)), box(WHITE, 58),
             children=[node("Icon", rect((0.5, 0.5), size=(84, 84)), children=icon)]),
        node("Title", rect((0, 1), (1, 1), pos=(100, -34), size=(-220, 44)), text(title, 36, INK, "MiddleLeft")),
        node("Level", rect((0, 1), (1, 1), pos=(100, -78), size=(-220, 36)), text("LV : 1", 28, SEA, "MiddleLeft")),
        node("Note", rect((0, 0), (1, 0), pos=(100, 40), size=(-220, 34)),
             text(note, 24, [0.35, 0.45, 0.58, 1], "MiddleLeft")),
        node("Buy", rect((1, 0.5), pos=(-100, 0), size=(170, 96)),
             image(WHITE, "ButtonGreen", type="Sliced", sliceSize=40), button(buy), children=[
                 node("Coin", rect((0, 0.5), pos=(36, 0), size=(44, 44)), image(GOLD, "Circle", raycast=False),
                      children=[node("Sign", stretch(), text("$", 30, [0.62, 0.42, 0.05, 1]))]),
                 node("Cost", rect((0, 0), (1, 1), pos=(30, 0), size=(-70, 0)), text("0", 38, WHITE))])])


def upgrade_panel():
    content = "GameUI/UpgradePanel/Content"
    body = content + "/Window/Body"
    manager = {"type": "UpgradePanelUIManager", "fields": {
        "scriptableInventor": "Backpack",
        "txtBackpackCurrentLevel": body + "/Backpack/Level", "txtBackpackUpgradeCost": body + "/Backpack/Buy/Cost",
        "backpackBtnImage": body + "/Backpack/Buy",
        "capacityPerUpgrade": BACKPACK_PER_UPGRADE, "backpackCostPerLevel": BACKPACK_COST_PER_LEVEL,
        "txtSpeedCurrentLevel": body + "/Speed/Level", "txtSpeedUpgradeCost": body + "/Speed/Buy/Cost",
        "speedBtnImage": body + "/Speed/Buy",
        "speedPerUpgrade": SPEED_PER_UPGRADE, "speedCostPerUpgrade": SPEED_COST_PER_LEVEL,
        "avableBtnSprite": "ButtonGreen", "disableBtnSprite": "ButtonGrey"}}
    rows = [
        upgrade_row("Backpack", -10, "BACKPACK", "+%d fish to carry" % BACKPACK_PER_UPGRADE, backpack_icon(84),
                    call(content, "UpgradeCapacity")),
        upgrade_row("Speed", -220, "SPEED", "walk faster", [
            node("Bolt", stretch(), image(GOLD, "Bolt", raycast=False))], call(content, "UpgradeSpeed")),
    ]
    return panel("UpgradePanel", "UpgradePanel", "UpgradePanelEvent", "UPGRADES",
                 fields={"hideAnim": "GameUI/UpgradePanel/Content/Window"}, body_children=rows,
                 close_calls=[call("GameUI/UpgradePanel", "HideWithAnim")],
                 animation=player(["panel/PopUp", "panel/UpgradePanelClosing"], "panel/PopUp"),
                 content=[manager], height=580)


def start_panel():
    path = "GameUI/StartPanel"
    tap = shadowed("TapButton", rect((0.5, 0.22), size=(480, 124)), box(ORANGE, 62), drop=8,
                   children=title_text("Label", "TAP TO START", 52, stretch()))
    tap[1]["components"].append(player(["panel/Pulse"], "panel/Pulse"))
    content = node("Content", stretch(), image([0.03, 0.22, 0.38, 0.45]), button(call(path, "TapToStart")), children=[
        *title_text("Title", "Shoreline Kitchen", 68, rect((0, 0.68), (1, 0.68), size=(0, 100))),
        node("Tagline", rect((0, 0.68), (1, 0.68), pos=(0, -80), size=(0, 50)), text("Catch. Cook. Serve.", 36, GOLD)),
        *tap])
    return node("StartPanel", stretch(),
                {"type": "StartPanel", "fields": {"content": path + "/Content"}},
                player(["panel/ShowOnStart"], "panel/ShowOnStart"),
                children=[content])


def game_ui():
    return node("GameUI",
                {"type": "Canvas", "fields": {"renderMode": "ScreenSpace", "sortingOrder": 10,
                                              "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5,
                                              "minimumSize": HUD_MINIMUM}},
                children=[
                    hud(),
                    panel("SettingsPanel", "SettingsPanel", "SettingsPanelEvent", "SETTINGS",
                          close_calls=[asset_call("SettingsPanelEvent", "Hide")]),
                    panel("ShoppingPanel", "ShoppingPanel", "ShoppingPanelEvent", "SHOP",
                          close_calls=[asset_call("ShoppingPanelEvent", "Hide")]),
                    upgrade_panel(),
                    level_up_panel(),
                    start_panel(),
                    save_banner("GameUI"),
                    tutorial_hand()])


def tutorial_hand():
    """The tutorial's pointing hand: a step puts it on the button to tap, below its middle with
    the fingertip on it."""
    return node("TutorialHand", rect((0.5, 0.5), pos=(8, -52), size=(96, 96)),
                image(WHITE, "PointingHand", raycast=False), active=False)


# ---- the loading scene

def loading_scene():
    dots = [node("Dot%d" % i, rect((0.5, 0.5), pos=(x, 0), size=(34, 34)), image(WHITE, "Circle"))
            for i, x in ((1, -56), (2, 0), (3, 56))]
    return {"objects": [
        node("Main Camera", {"type": "Camera", "fields": {"clearColor": [0.12, 0.55, 0.86, 1]}}, tag="MainCamera"),
        node("Managers",
             {"type": "GameEventsManager", "fields": {"gameStartEvent": "GameStartEvent"}},
             {"type": "GameResourceManager", "fields": {
                 "cash": "Cash", "levelNumber": "LevelNumber", "levelResource": "CurrentLevel",
                 "moneyRecource": "MoneyRecource"}},
             {"type": "LevelManager", "fields": {"allScenes": ["Level1"]}}),
        node("LoadingScreen",
             {"type": "Canvas", "fields": {"renderMode": "ScreenSpace", "referenceResolution": [720, 1280],
                                           "matchWidthOrHeight": 0.5}},
             {"type": "Loading", "fields": {"loadingAnim": "LoadingScreen/Dots"}},
             children=[
                 node("Sea", rect((0, 0), (1, 0.34), size=(40, 0)), image([0.07, 0.42, 0.72, 1])),
                 node("Foam", rect((0, 0.34), (1, 0.34), size=(40, 14)), image([0.85, 0.95, 1, 1])),
                 node("Sun", rect((0.5, 0.8), size=(150, 150)), box(GOLD, 75)),
                 *title_text("Title", "Shoreline Kitchen", 72, rect((0, 0.56), (1, 0.56), size=(0, 110))),
                 node("Tagline", rect((0, 0.56), (1, 0.56), pos=(0, -84), size=(0, 50)),
                      text("a seaside fish restaurant", 34, CREAM)),
                 node("Dots", rect((0.5, 0.2), size=(200, 80)), player(["loading/Dots"], "loading/Dots", auto=False),
                      children=dots),
                 node("Label", rect((0.5, 0.2), pos=(0, -70), size=(400, 50)), text("LOADING", 32, CREAM)),
                 save_banner("LoadingScreen")])]}


if __name__ == "__main__":
    main({"templates/GameUI.json": game_ui(), "scenes/Loading.json": loading_scene()},
         "Writes the GameUI template and the Loading scene.")
