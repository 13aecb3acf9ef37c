"""Where the things of Stage 2's rooms sit, in view coordinates (720x1280 screen, origin at
the centre, y up; a view's picture covers y -440 .. 640). The pictures are drawn from these
rectangles and the scene's tap areas and parts are placed on them, so a spot always lies on
what it is drawn on. Each entry is (centre x, centre y, width, height).
"""

# ---- tank room --------------------------------------------------------------------------
TANK_W0 = dict(robot=(-150, 40, 250, 660), bluepanel=(150, 170, 150, 190))
TANK_W1 = dict(whitepanel=(0, 200, 200, 250), bench=(0, -120, 520, 160))
TANK_W2 = dict(tanks=(-110, -8, 440, 380), hintbox=(200, 300, 110, 150), orangepanel=(200, 80, 120, 150))
TANK_W3 = dict(door=(-60, 70, 280, 510), doorbox=(130, 140, 60, 90), whitebox=(220, -90, 110, 120))

ROBOT_LENS = (0, 260, 200, 200)  # in Panel0_LargeRobot
LENS = (0, 120, 320, 320)        # in Panel0_LargeRobot_Lenz
BLUE_KEYS = [(-105, 230), (105, 230), (-105, 20), (105, 20)]  # ▲ ● ■ ✓, 170x170 each
BLUE_TRAY = (0, 120, 380, 180)
WHITE_PANEL = (0, 100, 460, 640)  # the white panel's face in Panel1_WhitePanel
WHITE_PANEL_SLIDE = 640           # it slides up this far into the lintel
ORANGE_WHEELS = [(-250 + 100 * k, 160) for k in range(6)]  # 90x120
ORANGE_JUDGE = (0, -90, 240, 110)
ORANGE_LETTERS = "DBFACE"
TANKS = "ABCDEF"
TANK_LEVELS = dict(A=3, B=5, C=1, D=4, E=2, F=5)
HINT_SHEET = (0, 90, 420, 560)   # in Panel2_HintBox_Large

# the tank room door: the halves sit in a parent; their local positions are the door's
TANK_DOOR_PARENT = (-81, 169)
TANK_DOOR_HALF = (282, 720)
TANK_DOOR_OPENING = (-321, -290, 241, 430)   # x0, y0, x1, y1 of the doorway in Panel3_DoorPanel_Large
TANK_DOORBOX_SPOT = (280, 120, 130, 200)
WHITE_BOX = (0, 130, 440, 440)
WHITE_BOX_SLIDE = 415
DOORBOX_COVER = (0, 90, 460, 560)
DOORBOX_SCREWS = [(-180, 320), (180, 320), (-180, -140), (180, -140)]
DOORBOX_LAMP = (0, 470)
DOOR_WHEELS = [(-195 + 130 * k, 110) for k in range(4)]  # 110x140
DOOR_PLATES = "◆▲■●"

# ---- hall -------------------------------------------------------------------------------
HALL0 = dict(controller=(-250, 60, 130, 250), ahead=(40, 80, 260, 420))
HALL1 = dict(storage=(190, 60, 220, 480), ahead=(-90, 80, 220, 420))
HALL2 = dict(map=(-255, 170, 120, 220), exit=(30, 90, 260, 440))

CONTROLLER_COVER = (0, 100, 540, 680)
CONTROLLER_SCREWS = [(-215, 380), (215, 380), (-215, -180), (215, -180)]
CONTROLLER_BUTTONS = [(-170, 300), (0, 300), (170, 300)]  # 130x120
CONTROLLER_LAMPS = [(-170, 410), (0, 410), (170, 410)]    # 60x60
SOCKET_BLUE = (-130, 30, 180, 180)
SOCKET_ORANGE = (130, 30, 180, 180)

STORAGE_DOOR_PARENT = (-40, 150)
STORAGE_DOOR_HALF = (276, 640)
STORAGE_OPENING = (-295, -266, 254, 374)
STORAGE_LAMPS = [(-150, 440), (-20, 440), (110, 440)]
STORAGE_KEYS = [(312, 280), (312, 184), (312, 88), (312, -8)]  # 84x84, ▲ ● ■ ◆
STORAGE_BLUE_LAMP = (312, 380)
STORAGE_INSIDE = (-20, 54, 550, 640)
STORE1 = dict(labodoor=(-160, 54, 250, 600), wall=(115, 54, 270, 600))
STORE2 = dict(kairo=(-200, 200, 150, 200), framehint=(-200, -40, 150, 170), handbox=(50, -70, 300, 220),
              safe=(140, 250, 150, 150))
STORE3 = dict(box=(0, -40, 260, 220))
SLIDE_DOOR_CLOSED_X = -202    # the small sliding doors' closed local x (they open to -362)

LABO_DOOR_PARENT = (-40, 60 - 1909)
LABO_DOOR = (-40, 60, 360, 640)
LABO_DOOR_OPENING = (-220, -260, 140, 380)
CARD_READER = (250, 120, 120, 170)
CARD_LAMP = (250, 250)

S1_WALL = dict(poster=(-190, 150, 250, 420), maze=(60, 380, 150, 140), migiue=(240, 380, 160, 140),
               dial=(150, 170, 170, 170), safe=(150, -120, 220, 200))
DIAL_ARROWS = dict(Up=(0, 380), Down=(0, -140), Left=(-260, 120), Right=(260, 120))
DIAL_CENTRE = (0, 120)
THREE_BUTTONS = dict(L=(-170, 60), C=(0, 60), R=(170, 60))
MAZE_PATH = [(1, 1), (2, 1), (2, 2), (2, 3), (3, 3), (3, 2), (4, 2)]
MIGIUE_ROWS = "CLRRLCL"

KAIRO_PARENT = (0, 100)
KAIRO_YOKO = (196.05, -222.85)
KAIRO_TATE = (-235.9, 90.12)
KAIRO_CIRCLE = (110, 250)
KAIRO_KEYS = [(-240, -240), (-80, -240), (80, -240), (240, -240)]  # 130x110: ⟲ ↔ ↑ ↓
KAIRO_STEPS = "302113"
HATCH = (0, 110, 300, 240)
HATCH_SLIDE = 700            # closed local x; it opens to (1000, 2000)
BOX3_PANEL_CLOSED_X = 400    # the storage 3 box's panel slides from here to (1000, 0)
BOX3_CELLS = [(-210 + 140 * k, 110) for k in range(4)]  # 120x120
BOX3_DOTS = [2, 5, 1, 4]

EXIT_BASE = (0, 160)
EXIT_LEAVES_SCALE = 0.6
EXIT_HALF = (346, 1000)
EXIT_OPENING = (-203, -192, 212, 408)
EXIT_PANEL = (290, 120, 110, 180)
EXIT_PLUG = (180, -250, 150, 100)

# ---- labo room --------------------------------------------------------------------------
LABO_W0 = dict(door=(-60, 60, 260, 500), liquidbox=(200, -20, 170, 150), bed=(-295, -200, 130, 200))
LABO_W1 = dict(desk=(0, -60, 560, 420))
LABO_W2 = dict(hintnum=(180, 160, 170, 210), chair=(-320, -200, 80, 280))
LABO_W3 = dict(poster=(-200, 250, 180, 240), bed=(-10, -150, 560, 260))

LIQUID_BOARD = (0, 260, 440, 300)
LIQUID_BOARD_DROP = 600       # the board drops this far (it opens to (0, -2000))
LIQUID_KEYS = [(-240 + 120 * k, -90) for k in range(5)]  # 110x140
PHOTO_SHELLS = "●★▲■●◆▲"

DESK = dict(monitor=(-187, 100, 240, 180), cube=(75, -20, 110, 110), chair=(275, -60, 150, 300))
HINTNUM_GRID = (40, 170, 460, 460)
HINTNUM_RED_PARENT = (40, 0)
HINTNUM_TRACK = (40, -173, 340, 110)
HINTNUM_ROWS = ["5718", "3620", "9146", "2983"]
HINTNUM_WINDOWS = {"▲": (0, 1), "●": (1, 2), "■": (3, 1), "◆": (2, 2)}  # (row, column) from the top left
BED_CABINET = (192, -60, 180, 240)
BED_LOCK = (0, 250, 280, 170)
BED_DIGITS = [(-210 + 140 * k, 150) for k in range(4)]  # 110x150
BED_PLATES = "●◆▲■"
BED_GREEN = (0, -120, 220, 120)
