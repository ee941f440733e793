"""The Level1 scene: its managers, the sun, the player, the camera and the screens, the places
that code finds by path, and one copy of each area's template."""
from scenegen import component, instance, node, override
from level import tutorial
from level.island import UNDERWATER_COLOR, UNDERWATER_DEPTH
from level.layout import CUSTOMER_SPAWN, PLAYER_START


# Width and depth (m) of the ground around the camera, 10 m behind the player, in which the
# sounds of chefs and customers are heard, fading toward its edge: the screen and a margin.
LISTENER_AREA = [40, 50]


def managers():
    return node("Managers",
                component("GameEventsManager", gameStartEvent="GameStartEvent"),
                component("TimeManager"),
                component("AudioSource"),
                component("AudioPlayer", audioSource="Managers"),
                component("GameResourceManager", cash="Cash", levelNumber="LevelNumber",
                          levelResource="CurrentLevel", moneyRecource="MoneyRecource"),
                # The developer's keys: time scale on keypad 0 to 3, money while keypad Enter
                # is held.
                component("TolvanSpshial"),
                component("Ledger"),
                children=[node("AudioManager", component("AudioManager",
                                                         ListenerArea=LISTENER_AREA)),
                          soundscape()])


def soundscape():
    """The music and the sea, played from the scores under assets/music."""
    path = "Managers/Soundscape/"
    return node("Soundscape",
                component("Soundscape", music=path + "Music", sea=path + "Sea"),
                children=[node("Music", component("AudioSource")),
                          node("Sea", component("AudioSource"))])


def sun():
    """Casts the shadows within 30 m of what the camera looks at."""
    return node("Sun", component("Light", color=[1, 0.95, 0.84, 1], intensity=0.62,
                                 ambientSky=[0.56, 0.62, 0.7, 1],
                                 ambientGround=[0.42, 0.38, 0.34, 1], shadowStrength=0.32,
                                 shadowDistance=30, underwaterColor=UNDERWATER_COLOR,
                                 underwaterDepth=UNDERWATER_DEPTH),
                position=(0, 20, 0), rotation=(52, -32, 0))


# Reminders after the player leaves: from 19:00 and a few minutes on the day, then a day apart;
# the texts move on by one each day the game is left.
REMINDERS = (
    ("The sardines are biting", "Your pond is full of fish and the cook is waiting. Come back and catch a few!", 0),
    ("Hungry customers!", "The stools at the rail are filling up. Fresh fish, anyone?", 24),
    ("Money on the pile", "Your customers left their bills by the till. Walk over and collect them!", 48),
    ("Shoreline Kitchen misses you", "The rail is still turning. Cook something good today!", 96),
)


def reminders():
    """Kept across scene loads; its scheduling runs when the game goes to the background."""
    return node("Reminders", component(
        "LocalNotificationManager", channelName="shoreline", startClock=19, minuteRange=30,
        startDiff_tillClock=2, accentColor=[0.1, 0.55, 0.75, 1],
        localNotifications=[{"title": t, "content": c, "delayInHour": d} for t, c, d in REMINDERS]))


# References from one area to another (or to the screens), where both paths are known.
MONEY_COUNTER = "GameUI/GamePlayPanel/HUD/MoneyCounter"
SPAWN_POINT = "Places/CustomerSpawn"
FLAMINGO = "Pier/FlamingoLanding/Flamingo"
LINKS = {
    "Pier": [
        override("FlamingoLanding/BoardingZone", "FelamingoStation", {"flamingo": FLAMINGO}),
        override("FlamingoLanding/Flamingo", "Flamingo_Ridable", {"walls": "FarShore/RideWalls"})],
    "FarShore": [override("Station", "FelamingoStation", {"flamingo": FLAMINGO})],
    "Restaurant": [
        override("MoneyPile", "MoneyStacker",
                 {"canvas": "GameUI", "moneyTargets": MONEY_COUNTER + "/Coin"}),
        override("Cashier", "CashierWaitingQueue", {"exitPoint": SPAWN_POINT}),
        *(override("Customers/" + spawner, "CustomerSpawner", {"spawnPosition": SPAWN_POINT})
          for spawner in ("PayingCustomers", "TippingCustomers"))],
}


def level1(areas):
    """`areas`: the names of the area templates under level1/, in the order they are built."""
    return {"objects": [
        managers(),
        sun(),
        instance("Player", "Player", PLAYER_START),
        instance("CameraRig", "CameraRig", PLAYER_START),
        instance("GameUI", "GameUI"),
        instance("InventoryHUD", "InventoryHUD"),
        node("Places", children=[node("PlayerStart", position=PLAYER_START),
                                 node("CustomerSpawn", position=CUSTOMER_SPAWN),
                                 tutorial.shop_doors(), tutorial.shop_area()]),
        *(instance("level1/" + name, overrides=LINKS.get(name, ())) for name in areas),
        reminders(),
        tutorial.arrow(),
        tutorial.tutorial()]}
