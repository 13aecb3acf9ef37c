"""Where things stand on the island, in view coordinates (720x1280, origin at the screen
centre, y up): a box (cx, cy, w, h) per thing. The pictures (walls*.py, closeups*.py,
parts*.py) draw at these places and the room's scene (tools/scene_stage3/build_room.py)
puts its tap areas and parts there, so the two always agree.
"""

# ---- wall 0: the beach where the player wakes
W0_STONE = (-20, -215, 320, 220)          # the big stone on the wall
W0_JUNGLE = (0, 260, 640, 300)

# Panel0_Stone
STONE0_REST = (-130, -140, 220, 170)      # the loose stone over the hollow
STONE0_MOVED = (64.5, -180)               # where the slide puts it
BEACON0 = (-130, -150, 180, 180)          # the beacon in the hollow

# ---- wall 1: the palm tree and the pier
W1_PALM = (-190, 60, 260, 760)
W1_PIER = (170, -170, 340, 300)
W1_BOAT = (238, 78, 200, 110)             # PanelBoat[0], at the pier's far end

# Panel1_Yashinoki
PALM_CROWN = (0, 420, 560, 200)
PALM_BOX2 = (0, 170, 220, 170)
PALM_BOX1 = (0, -120, 240, 190)
PALM_COCONUT = (190, -335, 260, 170)      # Ground_Yashinomi

# Panel1_Yashinoki_Upper
CROWN_BUNCH = (0, 240, 400, 260)
CROWN_FALLING = (-27, 250, 110, 110)      # Yashi_FallenYashinomi
CROWN_HOLDSTONE = (0, -760, 110, 90)      # Yashi_HoldStone, off the screen until thrown

# Panel1_Box1 (and the same plate layout for Panel1_Box2)
BOX_COMPARTMENT = (0, 385, 440, 200)
BOX1_SLIDER_X = [-170, -57, 56, 169]
BOX1_SLIDER_Y = [222.6, 125, 24.6, -73]
BOX1_SYMBOLS = ["circle", "triangle", "square", "star"]      # top to bottom
BOX1_JUDGE = (0, -200, 200, 90)
BOX1_CARVING = (255, -330, 170, 150)
BOX1_HINT_ROWS = ["star", "square", "circle", "triangle"]     # the carving's rows, top to bottom
BOX1_HINT_NOTCH = {"star": 3, "square": 0, "circle": 1, "triangle": 2}

BOX2_DIAL_X = [-150, 0, 150]
BOX2_DIAL_Y = 70
BOX2_BUTTON_Y = -75
BOX2_JUDGE = (0, -215, 200, 90)
BOX2_TALLIES = [4, 1, 6]

# Panel1_Sanbashi, Panel1_Sanbashi_1, Panel1_Sanbashi_2, Panel1_SanbashiBox
PIER_END = (0, -40, 360, 400)
PIER_BOAT1 = (150, 60, 300, 170)          # PanelBoat[1]
PIER_GAP = (-150, -250, 260, 150)
PIER_BOAT2 = (165, 70, 380, 300)          # PanelBoat[2] and its opener
PIER_BOLLARD = (-230, -60, 120, 200)
UNDER_BOX = (0, 265, 260, 200)
FISH = [(-220, -150, 150, 110), (-40, -285, 190, 70), (140, -170, 170, 100), (250, -290, 170, 110)]
FISH_KINDS = ["puffer", "needle", "snapper", "ray"]
PIERBOX_DIAL_X = [-195, -65, 65, 195]
PIERBOX_DIAL_Y = 30
PIERBOX_FISH = [2, 3, 1, 0]               # which fish stands over each dial

# Panel1_Boat
BOAT_CARD = (-205, 10, 190, 130)
BOAT_ENGINE = (170, -150, 260, 170)
BOAT_CONSOLE = (-40, 280, 320, 170)
BOAT_FUELCAP = (230, 150, 150, 120)
BOAT_LADDER = (-265, -250, 150, 260)

# Panel1_Boat_Hashigo
LADDER_REST = (0.99, -75, 240, 620)
LADDER_SCREWS = [(-75, 175), (75, 175)]
LADDER_CLAMP = (0, 60, 250, 56)

# Panel1_Boat_Fuel
FUELCAP = (0, 60, 280, 280)
FREEMOVE = (190, -320, 260, 80)

# Panel1_Boat_Panel
CONSOLE_SCREEN = (0, 285, 500, 200)
CONSOLE_LAMPS = [(-210, 120), None, (-70, 120), (70, 120), (-115, 225), (115, 225)]
CONSOLE_KEY = (-150, -70, 170, 170)
CONSOLE_SLOT = (135, -70, 210, 150)
CONSOLE_START = (0, -240, 160, 160)
CONSOLE_TOFUEL = (-215, -360, 220, 80)

# ---- wall 2: the stone building
W2_LEFT = (-245, -20, 210, 640)
W2_CENTER = (-35, -20, 190, 640)
W2_LADDER = (110, 60, 100, 720)
W2_RIGHT = (255, -20, 190, 640)
W2_ROOF_EDGE = (0, 420, 520, 90)

# Panel2_Hashigo
LADDER_CLIMB = (0, 110, 360, 780)

# Panel2_Left
LEFT_PANEL = (-20, 170, 300, 290)
LEFT_UNDER = (-20, -200, 300, 130)
LEFT_STONE = (235, -305, 200, 150)

# Panel2_DoorLeft
DOORPANEL = (0, 40, 480, 360)
DOORPANEL_SCREWS = [(-195, 185), (195, 185), (-195, -105), (195, -105)]
HARPOON_FIELD = (0, 40, 440, 150)

# Panel2_Stone2
STONE2_REST = (32, 17, 300, 240)
STONE2_SOLVED = (-133, -260)
STONE2_BOX = (32, 0, 240, 170)
STONE2_BUTTONS = [(32, 215, 120, 100), (255, 17, 100, 120), (32, -180, 120, 100), (-190, 17, 100, 120)]
STONE2_CARVING = (0, 420, 560, 150)
STONE2_ANSWER = "010323"

# Panel2_Center
CENTER_PIPE = (-130, 100, 260, 500)
CENTER_BOX3 = (150, -10, 250, 260)

# Panel2_Pipe
PIPE_VALVE = (-130, 235, 200, 200)
PIPE_LEVER = (126, 70, 120, 70)
PIPE_UPPER = (126, 150, 180, 150)
PIPE_LOWER = (126, -10, 180, 150)
PIPE_DOOR = (-110, -215, 260, 220)

# Panel2_Box3
BOX3_KNOB_X = [-225, -75, 75, 225]
BOX3_KNOB_Y = 10
BOX3_SYMBOLS = ["triangle", "circle", "square", "star"]
BOX3_JUDGE = (0, -175, 200, 90)
BOX3_COMPARTMENT = (0, 330, 460, 200)

# Panel2_Right
RIGHT_DOOR = (-40, 150, 320, 520)
RIGHT_PLATE = (235, 240, 160, 200)
RIGHT_BOX = (-40, -265, 300, 150)

# Panel2_DoorRight
TILE_X = [-130, 0, 130]
TILE_Y = [255, 125, -5]
TILE_JUDGE = (0, -185, 200, 90)
TILE_ANSWER = "010111101"
DOORRIGHT_COIN = (-20, -40, 120, 120)

# Panel2_DoorUnder
IRONBOX = (0, 30, 480, 360)
IRONBOX_CARD = (0, 90, 220, 140)
IRONBOX_KEYHOLE = (0, -110, 150, 150)

# Panel2_Roof
ROOF_BOX = (0, -200, 380, 260)
ROOF_HANDLE = (0, -200, 240, 110)
ROOF_TOP = (0, -45, 110, 70)
ROOF_LEFT = (-90, -205, 130, 120)
ROOF_RIGHT = (90, -205, 130, 120)
ROOF_NOTE = (-255, -215, 160, 140)
ROOF_LONGBOX = (255, -230, 160, 220)
BIRDS = [(280, 302), (280, -2), (-230, 150), (230, 150)]
ROOF_ANSWER = "012210"

# ---- wall 3: the open sea
W3_ROCK = (150, 175, 220, 140)
W3_BOX_ASHORE = (-80, -255, 300, 220)

# the rock through the eyepiece (Rock_Onthe_Sea, a full-screen view)
SCOPE_CLOSE = (285, 420, 110, 110)
SCOPE_BOX = (20, 40, 300, 220)
TRIGGER = (29.9, -270, 130, 130)

# Panel3_LastBox
LASTBOX_WINDOW = (-100, 59.2, 200, 130)
LASTBOX_LID_OPEN = (101.1, 59.2)
LASTBOX_DOOR = (0, -200, 520, 340)
LASTBOX_KEY = (0, -210, 170, 100)

# Panel3_LastBoxPanel
GAUGE_REST_X = 221
GAUGE_END_X = -227
GAUGE_Y = [302, -284]
BIRD_BUTTONS = [(-150, 10, 150, 150), (150, 10, 150, 150)]

# ---- the walls' own pictures of what their close-ups change (picture coordinates x, y, w, h)
# Each is cut from the wall at this box and laid back over it while the close-up shows the
# same state.
WIDE_PIECES = {
    "wide_wall0_loose_stone": (150, 875, 170, 120),   # the loose stone before the big one
    "wide_wall0_loose_stone_slid": (237, 893, 170, 120),  # the same stone slid aside, off its hollow
    "wide_wall0_beacon": (219, 920, 32, 36),           # the beacon in the hollow, once the stone is off it
    "wide_wall1_box2_open": (168, 556, 70, 64),        # wall 1: the palm's upper box, its compartment open
    "wide_wall1_box1_open": (160, 756, 84, 74),        # ... the lower box's
    "wide_boat_ladder": (28, 764, 134, 252),          # the boarding ladder on the boat's side
    "wide_wall2_doorleft_panel": (64, 538, 122, 150),  # the screwed panel on the left door
    "wide_wall2_doorright_leaf": (547, 497, 146, 397),  # the right door's tiled leaf
    "wide_wall2_ironbox_closed": (556, 800, 160, 128),  # the iron box at the right door's foot
    "wide_wall2_ironbox_open": (556, 800, 160, 128),
    "wide_left_doorpanel": (186, 316, 308, 298),      # Panel2_Left: the door's panel
    "wide_right_doorleaf": (157, 227, 326, 526),      # Panel2_Right: the tiled leaf
    "wide_right_ironbox_open": (150, 780, 372, 244),  # Panel2_Right: the iron box, lid up
    "wide_palm_coconut": (350, 146, 60, 60),          # Panel1_Yashinoki: the coconut that falls
    "wide_palm_box2_open": (264, 396, 162, 64),        # Panel1_Yashinoki: the upper box's compartment open
    "wide_palm_box1_open": (264, 676, 162, 64),        # ... the lower box's
    "wide_pipe_door_open": (126, 628, 152, 104),       # Panel2_Center: the pipe box's little door open
    "wide_box3_open": (384, 520, 228, 76),             # Panel2_Center: the wall box's compartment open
    "wide_pier_box_open": (240, 338, 236, 94),         # Panel1_Sanbashi_2: the box on the piling open
    "wide_wall3_lastbox_open": (165, 834, 200, 130),   # wall 3: the box ashore, its front door open
}
# The closed doors the open pieces above are laid over (x, y, w, h in the same pictures).
PALM_BOX_SLOTS = {"box2": (300, 411, 120, 34), "box1": (300, 691, 120, 34)}
# The same compartments on the small boxes of wall 1's palm (wall 1's picture coordinates).
WALL1_BOX_SLOTS = {"box2": (186, 576, 34, 18), "box1": (182, 781, 42, 22)}
PIPE_LITTLE_DOOR = (164, 640, 110, 80)
BOX3_LID = (420, 534, 190, 44)
PIER_BOX_DOOR = (290, 352, 180, 64)
LASTBOX_ASHORE_DOOR = (205, 856, 150, 84)
