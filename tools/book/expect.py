"""What the scenes' code expects of their files: the files each node is made from, with the
sheet and the sections it plays, the level names it looks up and the chapter and arrow
counts of its text entries. A description that misses one of these is rejected, since the
code does not test for a missing asset.
"""

from . import anim

SPLASH_SHEET = 'AndroidStartScreen_sh01.plist'
DATES_SHEET = 'Game_FallingDates01_sh01.plist'
ESCAPE_SHEET = 'CatchMuslimGame_sh01.plist'
ESCAPE_SHEET2 = 'CatchMuslimGame_02_sh02.plist'

EXPECT = {
    'AndroidSplash': {
        'level': 'AndroidStartScreen.plhs', 'parallax': True, 'tagged': 2,
        'frames': ['AndroidStartBtnBg', 'AndroidStartBtn', 'MainMenu_logos_ar_814x650'],
        'nodes': dict([(f, (SPLASH_SHEET, False, ['Idle1'])) for f in (
            'MainMenu_clouds01', 'MainMenu_caravan', 'MainMenu_mountain', 'MainMenu_sun', 'MainMenu_dust1',
            'MainMenu_dust2', 'MainMenu_dust03', 'MainMenu_tent', 'MainMenu_fronts')] + [
            ('MainMenu_logos_en', (SPLASH_SHEET, False, ['Active1', 'Active2'])),
            ('MainMenu_logos_ar', (SPLASH_SHEET, False, ['Active1', 'Active2'])),
            ('MainMenu_tree', (SPLASH_SHEET, False, ['Idle1', 'Active1'])),
            ('MainMenu_quen', (SPLASH_SHEET, False, ['Idle1', 'Idle2', 'Active1', 'ActiveToIdle1', 'ActiveToIdle2'])),
            ('MainMenu_sunEffect', (SPLASH_SHEET, False, ['Idle1', 'Active1'])),
        ]),
        'tappable': ['MainMenu_tree', 'MainMenu_quen'],
        'sounds': ['MainMenu_bgEffect01', "Intro_music_OudOnly_Tala'aBadruVariation2", 'E01S02C01_tree',
                   'MainMenu_Button01'],
    },
    'DownloadEpisodes': {
        'frames': ['marketBg', 'MarketPopupBg', 'downloadBarBg', 'downloadBar', 'downloadCircle',
                   'pauseDownload', 'pauseDownload_click', 'pauseDownloadDeactivated'],
        'nodes': {'SlideShow': ('MarketOffer_sh01.plist', False, ['Idle'])},
    },
    'PacmanGame': {
        'frames': ['Game_Pacman_bg', 'Game_Pacman_playN', 'Game_Pacman_playS', 'Game_Pacman_exitN',
                   'Game_Pacman_exitS', 'Game_Pacman_resultBg', 'Game_Pacman_replayN', 'Game_Pacman_replayS',
                   'Game_Pacman_nextN', 'Game_Pacman_nextS', 'Game_Pacman_stars'] +
                  ['Game_Pacman_sheep%02d' % n for n in range(1, 6)] + ['Game_Pacman_dog%02d' % n for n in range(1, 6)],
        'nodes': {
            'Game_Pacman_boy': ('Game_Pacman_sh01.plist', False,
                                ['Idle1', 'Idle2', 'ActiveToIdle2', 'ActiveFromIdle2', 'Active2']),
            'Game_Pacman_hand': ('Game_Pacman_sh01.plist', False, ['Idle1']),
            'Game_Pacman_sheepLives': ('Game_Pacman_sh01.plist', False, ['Idle1', 'Idle2', 'Idle3', 'Idle4']),
        },
        'sounds': ['MainMenu_Button01', 'Game_Pacman_collectFood', 'Game_Pacman_win', 'Game_Pacman_sheep1',
                   'Game_Pacman_dog1', 'Game_Pacman_dog2'],
    },
    'CatchMuslimGame': {
        'frames': ['muslim%s%02d' % (d, n) for d in ('SW', 'SE', 'NW', 'NE') for n in range(1, 7)] +
                  ['muslim%sstand' % d for d in ('SW', 'SE', 'NW', 'NE')] +
                  ['CatchMuslimGame_MuslimShadow', 'CatchMuslimGame_KaferSpotArea', 'catchMuslimGame_bg1',
                   'catchMuslimGame_bg2', 'CatchMuslim_playN', 'CatchMuslim_playS', 'CatchMuslim_exitN',
                   'CatchMuslim_exitS', 'CatchMuslimGame_winScree', 'CatchMuslimGame_loseScree',
                   'CatchMuslim_replayN', 'CatchMuslim_replayS', 'CatchMuslim_nextN', 'CatchMuslim_nextS',
                   'CatchMuslimGame_stars'],
        'nodes': {
            'CatchMuslimGame_Kafer1': (ESCAPE_SHEET, False, ['Idle1', 'Idle2', 'Active1', 'Active2']),
            'CatchMuslimGame_Kafer2': (ESCAPE_SHEET, False,
                                       ['Idle1', 'Idle2', 'Active0', 'Active1', 'Active2', 'Active3']),
            'catchMuslimGame_trees': (ESCAPE_SHEET, False, ['Idle1']),
            'catchMuslimGame_lights': (ESCAPE_SHEET, False, ['Idle1']),
            'catchMuslimGame_status': (ESCAPE_SHEET, False, ['Idle1']),
            'CatchMusilmGame_winZone': (ESCAPE_SHEET2, False, ['Idle1', 'Active1']),
            'CatchMusilmGame_intro': (ESCAPE_SHEET2, False, ['Idle1']),
            'CatchMuslimGame_ManLives': (ESCAPE_SHEET, False, ['Idle1', 'Idle2', 'Idle3', 'Idle4']),
        },
        'sounds': ['MainMenu_Button01', 'Game_Pacman_win'],
    },
    'FallingDatesGame': {
        'level': 'FallingDates.plhs', 'sprites': ['FallingDates_ground'],
        'frames': ['FallingDates_goodDate', 'FallingDates_badDate', 'FallingDates_hud', 'FallingDates_playN',
                   'FallingDates_playS', 'FallingDates_exitN', 'FallingDates_exitS', 'FallingDates_win',
                   'FallingDates_replayN', 'FallingDates_replayS', 'FallingDates_nextN', 'FallingDates_nextS'],
        'nodes': {
            'FallingDates_man': (DATES_SHEET, False, ['Idle1', 'Idle2', 'ActiveToIdle2', 'ActiveFromIdle2', 'Active2']),
            'FallingDates_leftTree': (DATES_SHEET, False, ['Idle1', 'Active1']),
            'FallingDates_rightTree': (DATES_SHEET, False, ['Idle1', 'Active1']),
            'FallingDates_backet': (DATES_SHEET, False, ['Active1', 'Idle1', 'ActiveToRight', 'ActiveToLeft']),
            'FallingDates_shake': (DATES_SHEET, False, ['Active1', 'Idle1', 'Active2']),
            'FallingDates_deviceTilt': (DATES_SHEET, False, ['Active1', 'Idle1', 'Active2']),
            'FallingDates_datePlus': (DATES_SHEET, False, ['Active1']),
            'FallingDates_dateMinus': (DATES_SHEET, False, ['Active1']),
        },
        'sounds': ['MainMenu_Button01', 'Game_FallingDates_tree', 'Game_FallingDates_correctDate',
                   'Game_FallingDates_wrongDate', 'Game_FallingDates_win'],
    },
    'MainMenu': {
        'level': 'MainMenu.plhs', 'parallax': True, 'tagged': 2,
        'frames': ['MainMenu_playN', 'MainMenu_playS', 'MainMenu_infoN', 'MainMenu_infoS', 'MainMenu_settingsN',
                   'MainMenu_settingsS', 'MainMenu_closeN', 'MainMenu_closeS', 'finalScene_popupBg', 'Market_bg'],
        'nodes': dict([(f, ('MainMenu_01_sh01.plist', False, ['Idle1'])) for f in (
            'MainMenu_mountain', 'MainMenu_clouds01', 'MainMenu_dust1', 'MainMenu_dust2', 'MainMenu_dust03')] + [
            (f, ('MainMenu_02_sh02.plist', False, ['Idle1'])) for f in ('MainMenu_sun', 'MainMenu_tent')] + [
            ('MainMenu_tree', ('MainMenu_02_sh02.plist', False, ['Idle1', 'Active1'])),
            ('MainMenu_quen', ('MainMenu_01_sh01.plist', False,
                               ['Idle1', 'Idle2', 'Active1', 'ActiveToIdle1', 'ActiveToIdle2'])),
            ('MainMenu_sunEffect', ('MainMenu_02_sh02.plist', False, ['Idle1', 'Active1'])),
        ]),
        'tappable': ['MainMenu_tree', 'MainMenu_quen'],
        'sounds': ['MainMenu_bgEffect01', "Intro_music_OudOnly_Tala'aBadruVariation2", 'E01S02C01_tree',
                   'MainMenu_Button01'],
    },
    'Dialogs': {
        'frames': ['ParentalGate_bg', 'ParentalGate_closeN', 'ParentalGate_closeS', 'ParentalGate_popupBtnN',
                   'ParentalGate_popupBtnS'],
        'sounds': ['MainMenu_Button01'],
    },
    'Market': {
        'frames': ['Market_bar', 'Market_smallPoint', 'Market_BigPoint', 'Market_sliderIcon']
                  + ['Market_%s%s' % (b, s) for b in ('prev', 'next', 'download', 'share', 'notify') for s in 'NS']
                  + ['Market_episode%02d' % n for n in range(1, 8)],
        'sounds': ['MainMenu_MarketChangeBtn01'],
    },
    'Intro': {'chapters': 1},
    'E01S01C01': {
        'chapters': 8, 'arrows': 3,
        'level': 'E01S01C01.plhs', 'parallax': True,
        'sprites': ['E01S01C01_front01', 'E01S01C01_front02'],
        'nodes': {
            'E01S01C01_telo': ('E01S01C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E01S01C01_hesk': ('E01S01C01_01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'NT1', 'NT2']),
            'E01S01C01_bird': ('E01S01C01_03_sh03.plist', False,
                               ['Idle0', 'Idle1', 'Idle2', 'Idle3', 'Idle4', 'Active1', 'Active2', 'Active3',
                                'Active4', 'Active1_2', 'Active2_2', 'Active3_2', 'Active4_2']),
            'E01S01C01_ludra': ('E01S01C01_01_sh01.plist', False, ['Idle1', 'NT1']),
            'E01S01C01_jara': ('E01S01C01_03_sh03.plist', False, ['Idle1']),
            'E01S01C01_sorn': ('E01S01C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E01S01C01_sun': ('E01S01C01_03_sh03.plist', False, ['idle1']),
            'E01S01C01_tent': ('E01S01C01_03_sh03.plist', False, ['idle1']),
            'E01S01C01_leftTree': ('E01S01C01_03_sh03.plist', False, ['Idle1']),
            'E01S01C01_rightTree': ('E01S01C01_03_sh03.plist', False, ['Idle1']),
            'E01S01C01_sunRay': ('E01S01C01_02_sh02.plist', False, ['Idle1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E01S01C01_telo', 'E01S01C01_hesk', 'E01S01C01_ludra', 'E01S01C01_sorn',
                     'E01S01C01_jara', 'E01S01C01_bird'],
    },
    'E01S02C01': {
        'chapters': 2, 'arrows': 1,
        'level': 'E01S02C01.plhs', 'parallax': True,
        'nodes': {
            'E01S02C01_orsel': ('E01S02C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3']),
            'E01S02C01_carpet': ('E01S02C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S02C01_clouds': ('E01S02C01_02_sh02.plist', False, ['Idle1']),
            'E01S02C01_glare': ('E01S02C01_01_sh01.plist', False, ['Idle1']),
            'E01S02C01_lighter': ('E01S02C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S02C01_shehab': ('E01S02C01_01_sh01.plist', False, ['Idle1']),
            'E01S02C01_stars': ('E01S02C01_01_sh01.plist', False, ['Idle1']),
            'E01S02C01_tree': ('E01S02C01_01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E01S02C01_tree', 'E01S02C01_carpet', 'E01S02C01_burningVessel', 'E01S02C01_music_SadDistantNey'],
        'tappable': ['E01S02C01_orsel', 'E01S02C01_carpet', 'E01S02C01_lighter', 'E01S02C01_tree'],
    },
    'E01S03C01': {
        'chapters': 2, 'arrows': 1,
        'level': 'E01S03C01.plhs',
        'nodes': {
            'E01S03C01_orsel': ('E01S03C01_02_sh02.plist', False, ['Idle1', 'Idle2', 'Active1']),
            'E01S03C01_clouds': ('E01S03C01_02_sh02.plist', False, ['Idle1']),
            'E01S03C01_light': ('E01S03C01_02_sh02.plist', False, ['Active1', 'Idle1']),
            'E01S03C01_leftFront': ('E01S03C01_02_sh02.plist', False, ['Idle1']),
            'E01S03C01_rightFront': ('E01S03C01_02_sh02.plist', False, ['Idle1']),
        },
        'sounds': ['E01S03C01_lightBurst', 'E01S02C01_music_SadDistantNey'],
        'tappable': ['E01S03C01_orsel'],
    },
    'E01S04C01': {
        'chapters': 2, 'arrows': 1,
        'level': 'E01S04C01.plhs', 'parallax': True,
        'sprites': ['E01S04C01_front01', 'treeTouchObject'],
        'nodes': {
            'E01S04C01_orsel': ('E01S04C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3']),
            'E01S04C01_carpet': ('E01S04C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S04C01_tree01': ('E01S04C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S04C01_tree02': ('E01S04C01_01_sh01.plist', False, ['Idle1']),
            'E01S04C01_glare': ('E01S04C01_01_sh01.plist', False, ['Idle1']),
            'E01S04C01_clouds': ('E01S04C01_02_sh02.plist', False, ['Idle1']),
            'E01S04C01_lighter': ('E01S04C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S04C01_shehab': ('E01S04C01_01_sh01.plist', False, ['Idle1']),
            'E01S04C01_stars': ('E01S04C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E01S02C01_tree', 'E01S02C01_carpet', 'E01S02C01_burningVessel', 'E01S02C01_music_SadDistantNey'],
        'tappable': ['E01S04C01_orsel', 'E01S04C01_carpet', 'E01S04C01_lighter'],
    },
    'E01S05C01': {
        'chapters': 7, 'arrows': 3,
        'level': 'E01S05C01.plhs',
        'sprites': ['E01S05C01_status01', 'E01S05C01_status02'],
        'nodes': {
            'E01S05C01_dust02': ('E01S05C01_sh01.plist', False, ['Idle1']),
            'E01S05C01_yavel': ('E01S05C01_sh01.plist', True,
                                ['Idle1', 'IdleUp', 'ActiveUp', 'ActiveDown', 'Active2', 'NT1', 'NT2']),
            'E01S05C01_man01': ('E01S05C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1', 'NT2']),
            'E01S05C01_man02': ('E01S05C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1', 'NT2']),
            'E01S05C01_dust01': ('E01S05C01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E01S05C01_manAhh', 'E01S05C01_manCough01', 'E01S05C01_manCough02'],
        'tappable': ['E01S05C01_yavel', 'E01S05C01_man01', 'E01S05C01_man02'],
    },
    'E01S06C01': {
        'chapters': 3, 'arrows': 0,
        'level': 'E01S06C01.plhs',
        'nodes': {
            'E01S06C01_donkeyShadow': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_vestra': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_cloud': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_dust01': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_dust02': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_front': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_hasbund': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_sun': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_ground01': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_ground02': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_ground03': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_ground04': ('E01S06C01_01_sh01.plist', False, ['Active1', 'Idle1']),
            'E01S06C01_sunEffect': ('E01S06C01_02_sh02.plist', False, ['Active1', 'Idle1']),
        },
    },
    'E01S07C01': {
        'chapters': 8, 'arrows': 2,
        'level': 'E01S07C01.plhs', 'parallax': True,
        'sprites': ['E01S07C01_front03', 'E01S07C01_front04', 'fireTouchObject'],
        'nodes': {
            'E01S07C01_j1': ('E01S07C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E01S07C01_j2': ('E01S07C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E01S07C01_vestra': ('E01S07C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E01S07C01_yavel': ('E01S07C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E01S07C01_fire': ('E01S07C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S07C01_fireEffect': ('E01S07C01_01_sh01.plist', False, ['Idle1']),
            'E01S07C01_fireReflect': ('E01S07C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S07C01_campFire'],
        'tappable': ['E01S07C01_vestra', 'E01S07C01_yavel', 'E01S07C01_j1', 'E01S07C01_j2'],
    },
    'E01S07_02_C01': {
        'chapters': 8, 'arrows': 2,
        'level': 'E01S07_02_C01.plhs',
        'nodes': {
            'E01S07_02_yavel': ('E01S07_02_C01_sh01.plist', True,
                                ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'NT1']),
            'E01S07_02_dust01': ('E01S07_02_C01_sh01.plist', False, ['Idel1']),
            'E01S07_02_vestra': ('E01S07_02_C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E01S07_02_jarah': ('E01S07_02_C01_sh01.plist', False, ['Active1']),
            'E01S07_02_front01': ('E01S07_02_C01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S08C01_bush'],
        'tappable': ['E01S07_02_yavel', 'E01S07_02_vestra', 'E01S07_02_jarah', 'E01S07_02_front01'],
    },
    'E01S08C01': {
        'chapters': 5, 'arrows': 0,
        'level': 'E01S08C01.plhs',
        'nodes': dict([('E01S08C01_' + f, ('E01S08C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2'])) for f in (
            'front01', 'front02', 'push01', 'push02', 'push03', 'push04', 'push05', 'sheep')] + [
            ('E01S08C01_ftree', ('E01S08C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2'])),
            ('E01S08C01_gazon', ('E01S08C01_01_sh01.plist', False, ['Idle1', 'Active1'])),
            ('E01S08C01_palmtree01', ('E01S08C01_01_sh01.plist', False, ['Active1', 'Idle1', 'Active2'])),
            ('E01S08C01_palmtree02', ('E01S08C01_01_sh01.plist', False, ['Active1', 'Idle1', 'Active2'])),
            ('E01S08C01_tent', ('E01S08C01_01_sh01.plist', False, ['Idle1'])),
            ('E01S08C01_lights', ('E01S08C01_02_sh02.plist', False, ['Active1', 'Idle1'])),
        ]),
        'sounds': ['E01S09C01_bush02', 'E01S09C01_tree', 'E01S09C01_distantPalms', 'E01S09C01_bush01',
                   'E01S09C01_sheep01'],
        'tappable': ['E01S08C01_' + f for f in ('front01', 'front02', 'ftree', 'palmtree01', 'palmtree02', 'push01',
                                                'push02', 'push03', 'push04', 'push05', 'sheep')],
    },
    'E02S01C01': {
        'chapters': 5, 'arrows': 4,
        'nodes': {
            'E02S01C01_telo': ('E02S01C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'NT1']),
            'E02S01C01_hesk': ('E02S01C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E02S01C01_ludra': ('E02S01C01_01_sh01.plist', True,
                                ['Idle1', 'Idle2', 'Active1', 'ActiveToIdle1', 'ActiveTiIdle2', 'NT1']),
            'E02S01C01_sorn': ('E02S01C01_01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'ActiveToIdle1', 'ActivetoIdle2', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E02S01C01_telo', 'E02S01C01_hesk', 'E02S01C01_ludra', 'E02S01C01_sorn'],
    },
    'E02S02C01': {
        'chapters': 1,
        'nodes': {
            'E02S02C01_bg01': ('E02S02C01_01_sh01.plist', False, ['Idle1']),
            'E02S02C01_bg02': ('E02S02C01_02_sh02.plist', False, ['Idle1']),
            'E02S02C01_canvas': ('E02S02C01_01_sh01.plist', False, ['Idle1']),
            'E02S02C01_clouds': ('E02S02C01_02_sh02.plist', False, ['Idle1']),
            'E02S02C01_plants': ('E02S02C01_01_sh01.plist', False, ['Idle1']),
        },
    },
    'E02S03C01': {
        'chapters': 2, 'arrows': 1,
        'level': 'E02S03C01.plhs',
        'sprites': ['E02S03C01_53x96'],
        'nodes': {'E02S03C01': ('E02S03C01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1'])},
    },
    'E02S04C01': {
        'level': 'E02S04C01.plhs',
        'nodes': dict([('E02S04C01_%s' % n, ('E02S04C01_sh01.plist', False, ['Idle1']))
                       for n in ('clouds', 'dust02', 'bred', 'sheep05', 'sheep04', 'dust01')] + [
            ('E02S04C01_%s' % n, ('E02S04C01_sh01.plist', False, ['Idle1', 'Active1']))
            for n in ('sheep03', 'sheep02', 'sheep01', 'bird01', 'bird02', 'bird03')]),
        'sounds': ['E02S04C01_Sheep01', 'E02S04C01_BirdLToR', 'E02S04C01_BirdRToL'],
        'tappable': ['E02S04C01_%s' % n for n in ('sheep03', 'sheep02', 'sheep01', 'bird01', 'bird02', 'bird03')],
    },
    # Episode 3. The opening camp; its level, bird, jar, sun, ray, tent and palms are the
    # first camp scene's.
    'E03S01C01': {
        'chapters': 4, 'arrows': 4,
        'nodes': {
            'E03S01C01_telo': ('E03S01C01_01_sh01.plist', False,
                               ['Idle1', 'Idle2', 'ActiveToIdle1', 'ActiveToIdle2', 'NT1']),
            'E03S01C01_quen': ('E03S01C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'NT1', 'NT2']),
            'E03S01C01_ludra': ('E03S01C01_01_sh01.plist', True,
                                ['Idle1', 'Idle2', 'Active1', 'ActiveToIdle1', 'ActiveTiIdle2', 'NT1']),
            'E03S01C01_sorn': ('E03S01C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'ActiveToIdle2', 'NT1']),
        },
        'sounds': ['E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E03S01C01_telo', 'E03S01C01_quen', 'E03S01C01_ludra', 'E03S01C01_sorn'],
    },
    'E03S02C01': {
        'chapters': 1,
        'level': 'E03S02C01.plhs',
        'nodes': {'E03S02C01_clouds': ('E03S02C01_01_sh01.plist', False, ['Idle1'])},
    },
    'E03S03C01': {
        'chapters': 13, 'arrows': 2,
        'level': 'E03S03C01.plhs',
        'nodes': {
            'E03S03C01_camel': ('E03S03C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S03C01_evel': ('E03S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'Active6', 'NT']),
            'E03S03C01_jars': ('E03S03C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S03C01_poor': ('E03S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'Active6', 'NT']),
            'E03S03C01_bird': ('E03S03C01_01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E03S03C01_BirdRToL', 'E03S03C01_camel', 'E03S03C01_Barrell'],
        'tappable': ['E03S03C01_camel', 'E03S03C01_evel', 'E03S03C01_jars', 'E03S03C01_poor', 'E03S03C01_bird'],
    },
    'E03S04C01': {
        'chapters': 1,
        'level': 'E03S04C01.plhs',
        'nodes': {
            'E03S04C01_drunkMan': ('E03S04C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2']),
            'E03S04C01_prayerWoman': ('E03S04C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S04C01_statu': ('E03S04C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S04C01_wMan': ('E03S04C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E03S04C01_badManLaughing', 'E03S04C01_gaspsWoman', 'E03S04C01_badManDrinkngWine'],
        'tappable': ['E03S04C01_drunkMan', 'E03S04C01_prayerWoman', 'E03S04C01_statu'],
    },
    'E03S05C01': {
        'chapters': 5,
        'level': 'E03S05C01.plhs', 'parallax': True, 'tagged': 3,
        'sprites': ['E03S05C01_blackClouds', 'touchObject'],
        'frames': ['E03S05C01_aya01'],
        'nodes': {
            'E03S05C01_thunderBig': ('E03S05C01_02_sh02.plist', False, ['Idle1']),
            'E03S05C01_thunderSmall': ('E03S05C01_02_sh02.plist', False, ['Idle1']),
            'E03S05C01_normalBg': ('E03S05C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Idle3', 'Idle4', 'Active1']),
            'E03S05C01_kabaLight': ('E03S05C01_01_sh01.plist', False, ['Idle1']),
            'E03S05C01_waves': ('E03S05C01_01_sh01.plist', False, ['Idle1']),
            'E03S05C01_damagedFronts': ('E03S05C01_02_sh02.plist', False, ['Idle1']),
            'E03S05C01_lightningScreen': ('E03S05C01_01_sh01.plist', False, ['Idle1']),
            'E03S05C01_rain': ('E03S05C01_01_sh01.plist', False, ['Idle1', 'Idle2']),
        },
        'sounds': ['E03S05C01_bgEffec01_Normal', 'E03S05C01_bgEffec02_Rain', 'E03S05C01_bgEffec03_ThunderStrike',
                   'E03S05C01_IrishFluteStringSectionP', 'E03S05C01_Aya', 'E03S03C01_kabbaCurtainsFall',
                   'E03S05C01_thunderTouch'],
    },
    'E02S05C01': {
        'chapters': 2,
        'level': 'E02S05C01.plhs', 'parallax': True,
        'nodes': {
            'E02S05C01_lights': ('E02S05C01_sh01.plist', False, ['Idle1']),
            'E02S05C01_ismold': ('E02S05C01_sh01.plist', False, ['Idle1', 'Active1']),
        },
    },
    'E02S06C01': {
        'chapters': 11, 'arrows': 2,
        'level': 'E02S06C01.plhs',
        'nodes': {
            'E02S06C01_wendrik': ('E02S06C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Actvie3', 'Active4', 'NT']),
            'E02S06C01_ismold': ('E02S06C01_sh01.plist', True,
                                 ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT']),
            'E02S06C01_lights': ('E02S06C01_sh01.plist', False, ['Idle1']),
            'E02S06C01_books': ('E02S06C01_sh01.plist', False, ['Idle1']),
            'E02S06C01_fronts': ('E02S06C01_sh01.plist', False, ['Active1']),
            'E02S06C01_backjars': ('E02S06C01_sh01.plist', False, ['Active1']),
        },
        'sounds': ['E02S06C01_PotsOnTable', 'E02S06C01_Book', 'E02S06C01_Vases'],
        'tappable': ['E02S06C01_' + f for f in ('wendrik', 'ismold', 'books', 'fronts', 'backjars')],
    },
    # The paper-tear scene; its sheets and background are drawn once per language, and the
    # Arabic top sheet's tear is " Active1" with its leading blank.
    'papers01': {
        'chapters': 1,
        'frames': ['papers_bg'],
        'nodes': {
            'papers01_Bg_en': ('Papers01_sh01.plist', False, ['Idle1']),
            'papers01_Bg_ar': ('Papers01_sh01.plist', False, ['Idle1']),
            'papers01_en': ('Papers01_sh01.plist', False, ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2', 'Active3']),
            'papers01_ar': ('Papers01_sh01.plist', False, ['Idle1', 'Idle2', 'Idle3', ' Active1', 'Active2', 'Active3']),
            'papers01_over': ('Papers01_sh01.plist', False, ['Idle1']),
            'papers01_hand': ('Papers01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['Paper_tear01', 'Paper_tear02'],
    },
    'E02S07C01': {
        'chapters': 9, 'arrows': 2,
        'level': 'E02S07C01.plhs',
        'nodes': {
            'E02S07C01_barmeel': ('E02S07C01_sh01.plist', False, ['Active1']),
            'E02S07C01_br_cover': ('E02S07C01_sh01.plist', False, ['Idle1']),
            'E02S07C01_dealer': ('E02S07C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E02S07C01_red_cover': ('E02S07C01_sh01.plist', False, ['Idle1']),
            'E02S07C01_camel': ('E02S07C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E02S07C01_boy1': ('E02S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'NT1']),
            'E02S07C01_boy2': ('E02S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E02S07C01_dust': ('E02S07C01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E02S07C01_Barrell', 'E02S07C01_camel', 'E02S07C01_Man'],
        'tappable': ['E02S07C01_' + f for f in ('boy1', 'boy2', 'barmeel', 'camel', 'dealer')],
    },
    # The bird sets off 20 s into the narration, so the narration lasts longer than that.
    'E02S08C01': {
        'chapters': 1, 'narration_longer': {0: 20},
        'nodes': {
            'E02S08C01_bg': ('E02S08C01_sh01.plist', True, ['Idle1']),
            'E02S08C01_bird': ('E02S08C01_sh01.plist', False, ['Idle1']),
        },
    },
    # The closing camp on the first episode's closing level; its bird, jar and tent are the
    # opening scene's files.
    'E02S09C01': {
        'chapters': 8, 'arrows': 4,
        'nodes': {
            'E02S09C01_telo': ('E02S09C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E02S09C01_hesk': ('E02S09C01_01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active4', 'NT1', 'NT2']),
            'E02S09C01_ludra': ('E02S09C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E02S09C01_sorn': ('E02S09C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E02S09C01_telo', 'E02S09C01_hesk', 'E02S09C01_ludra', 'E02S09C01_sorn'],
    },
    # The pasture to the end of the episode.
    'E01S09C01': {
        'chapters': 3, 'arrows': 1,
        'level': 'E01S09C01.plhs',
        'sprites': ['E01S09C01_frontRight', 'E01S09C01_frontLeft'],
        'nodes': {
            'E01S09C01_vestra': ('E01S09C01_01_sh01.plist', True, ['Idle1', 'Active1']),
            'E01S09C01_orsel': ('E01S09C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S09C01_dust': ('E01S09C01_01_sh01.plist', False, ['Idle1']),
            'E01S09C01_tree': ('E01S09C01_01_sh01.plist', False, ['Idle1']),
            'E01S09C01_grass': ('E01S09C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S09C01_sheep01': ('E01S09C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E01S09C01_sheep02': ('E01S09C01_01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E01S10C01_bush', 'E01S10C01_sheep01'],
        'tappable': ['E01S09C01_vestra', 'E01S09C01_orsel', 'E01S09C01_grass', 'E01S09C01_sheep01',
                     'E01S09C01_sheep02'],
    },
    'E01S10C01': {
        'chapters': 1,
        'frames': ['aya01'],
        'nodes': {
            'E01S10C01_3': ('E01S10C01_03_sh03.plist', False, ['Idle']),
            'E01S10C01_2': ('E01S10C01_03_sh03.plist', False, ['Idle', 'active']),
            'E01S10C01_1': ('E01S10C01_01_sh01.plist', False, ['Idle']),
        },
        'sounds': ['E01S11C01_bgEffect_ZorathGlow', 'E01S10C01_Aya'],
    },
    # The closing camp; its bird, jar and tent are the opening scene's files.
    'E01S11C01': {
        'chapters': 13, 'arrows': 4,
        'level': 'E01S11C01.plhs', 'parallax': True,
        'sprites': ['E01S01C01_front01', 'E01S01C01_front02'],
        'nodes': {
            'E01S11C01_telo': ('E01S11C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E01S11C01_hesk': ('E01S11C01_01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT1', 'NT2']),
            'E01S11C01_ludra': ('E01S11C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E01S11C01_sorn': ('E01S11C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E01S11C01_telo', 'E01S11C01_hesk', 'E01S11C01_ludra', 'E01S11C01_sorn'],
    },
    'E06S01C01': {
        # The camp's level and scenery are the first camp scene's, checked with it.
        'chapters': 10, 'arrows': 4,
        'nodes': {
            'E06S01C01_quen': ('E06S01C01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT1',
                                'NT2']),
            'E06S01C01_telo': ('E06S01C01_sh01.plist', True, ['Idle1', 'ACtive1', 'NT']),
            'E06S01C01_ludra': ('E06S01C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E06S01C01_sorn': ('E06S01C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT2']),
        },
        'voices': ['E06S01C01_sornandludra', 'E06S01C01_sornandludra_en'],
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E06S01C01_telo', 'E06S01C01_quen', 'E06S01C01_ludra', 'E06S01C01_sorn'],
    },
    'E06S02C01': {
        'chapters': 1,
        'level': 'E06S02C01.plhs',
        'nodes': dict([('E06S02C01_%s' % n, ('E06S02C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('c1', 'c2', 'c3', 'c4', 'c5', 'c6', 'canvas1', 'canvas2', 'door', 'jar', 'leftC',
                                 'rightC')] +
                      [('E06S02C01_%s' % n, ('E06S02C01_sh01.plist', False, ['Idle1']))
                       for n in ('leftShop', 'rightShop')]),
        'sounds': ['E06S02C01_farCrow', 'E06S02C01_crow01', 'E06S02C01_crow02', 'E01S01C01_pot',
                   'E06S02_3_4_5_SadDark'],
        'tappable': ['E06S02C01_%s' % n for n in ('c1', 'c2', 'c3', 'c4', 'c5', 'c6', 'canvas1', 'canvas2', 'door',
                                                  'jar', 'leftC', 'rightC')],
    },
    'E06S03C01': {
        'chapters': 4, 'arrows': 3,
        'level': 'E06S03C01.plhs',
        'nodes': {
            'E06S03C01_dorvek': ('E06S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S03C01_miskel': ('E06S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S03C01_tarnol': ('E06S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S03C01_fire': ('E06S03C01_01_sh01.plist', False, ['Idle1']),
            'E06S03C01_window': ('E06S03C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S03C01_WLight': ('E06S03C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['fireBG', 'E06S14C01_window', 'E06S02_3_4_5_SadDark'],
        'tappable': ['E06S03C01_dorvek', 'E06S03C01_miskel', 'E06S03C01_tarnol', 'E06S03C01_window'],
    },
    # A cut scene: the end of anim2's "Active1" starts both "Active2", so anim1's "Active1" must
    # not outlast it; the end of anim1's "Active2" ends the scene.
    'E06S04C01': {
        'chapters': 1,
        'level': 'E06S04C01.plhs',
        'nodes': {
            'E06S04C01_anim1': ('E06S04C01_01_sh01.plist', False, ['Active1', 'Active2']),
            'E06S04C01_anim2': ('E06S04C01_02_sh02.plist', False, ['Active1', 'Active2']),
        },
        'not_longer': [('E06S04C01_anim1', 'Active1', 'E06S04C01_anim2', 'Active1')],
        'sounds': ['E06S04C01_KabaScene', 'E06S02_3_4_5_SadDark'],
    },
    'E06S05C01': {
        'chapters': 1,
        'level': 'E06S05C01.plhs',
        'nodes': dict([('E06S05C01_%s' % n, ('E06S05C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('c1', 'c2', 'jar', 'statue')]),
        'sounds': ['E06S05C01_womanAndMan', 'E01S01C01_pot', 'E06S02_3_4_5_SadDark'],
        'tappable': ['E06S05C01_%s' % n for n in ('c1', 'c2', 'jar', 'statue')],
    },
    'E06S06C01': {
        'chapters': 1,
        'level': 'E06S06C01.plhs',
        'nodes': {
            'E06S06C01_2jars': ('E06S06C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S06C01_buildings': ('E06S06C01_01_sh01.plist', False, ['Idle1']),
            'E06S06C01_frontBuilding': ('E06S06C01_01_sh01.plist', False, ['Idle1']),
            'E06S06C01_jar1': ('E06S06C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S06C01_kid': ('E06S06C01_01_sh01.plist', False, ['Active0', 'Active1', 'Active2', 'Idle1', 'Idle2']),
            'E06S06C01_tree': ('E06S06C01_02_sh02.plist', False, ['Idle1', 'Active1']),
        },
        'entrances': {'E06S06C01_kid': 'Active1'},
        'sounds': ['E06S06C01_boyrunning', 'E06S06C01_boyGivingBag', 'E01S01C01_pot', 'E01S02C01_tree'],
        'tappable': ['E06S06C01_2jars', 'E06S06C01_jar1', 'E06S06C01_kid', 'E06S06C01_tree'],
    },
    'E06S07C01': {
        'chapters': 6, 'arrows': 3,
        'level': 'E06S07C01.plhs',
        'nodes': {
            'E06S07C01_dorvek': ('E06S07C01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'NT']),
            'E06S07C01_miskel': ('E06S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Acctive2', 'NT1']),
            'E06S07C01_wendrik': ('E06S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
        },
        'tappable': ['E06S07C01_dorvek', 'E06S07C01_miskel', 'E06S07C01_wendrik'],
    },
    'E04S07C01': {
        'chapters': 2,
        'level': 'E04S07C01.plhs',
        'nodes': dict([('E04S07C01_' + f, ('E04S07C01_sh01.plist', False, sections)) for f, sections in (
            ('clouds', ['Idle1']), ('dust', ['Idle1']), ('man1', ['Idle1', 'Active1']),
            ('man2', ['Idle1', 'Active1']))]),
        'tappable': ['E04S07C01_man1', 'E04S07C01_man2'],
        'sounds': ['E03S06C01_bgEffect01_DesertBG'],
    },
    'E04S08C01': {
        'chapters': 5, 'arrows': 2,
        'level': 'E04S08C01.plhs', 'parallax': True,
        'nodes': {
            'E04S08C01_hesk': ('E04S08C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3']),
            'E04S08C01_c1': ('E04S08C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E04S08C01_c2': ('E04S08C01_sh01.plist', False, ['Idle1']),
            'E04S08C01_c3': ('E04S08C01_sh01.plist', False, ['Idle1']),
            'E04S08C01_pemrick': ('E04S08C01_02_sh02.plist', True,
                                  ['Idle1', 'NT'] + ['Active%d' % n for n in range(1, 7)] +
                                  ['ActiveSound%d' % n for n in range(4)]),
            'E04S08C01_wedge': ('E04S08C01_02_sh02.plist', False, ['Idle1']),
        },
        'tappable': ['E04S08C01_hesk', 'E04S08C01_c1', 'E04S08C01_pemrick'],
        'sounds': ['E03S06C01_bgEffect01_DesertBG', 'E04S08C01_whip', 'E04S08C01_hesk_hurt'],
    },
    'E04S09C01': {
        'chapters': 13, 'arrows': 3,
        'level': 'E04S09C01.plhs',
        'nodes': {
            'E04S09C01_dorvek': ('E04S09C01_sh01.plist', True, ['Idle1', 'NT'] + ['Active%d' % n for n in range(1, 6)]),
            'E04S09C01_miskel': ('E04S09C01_sh01.plist', True, ['Idle1', 'NT'] + ['Active%d' % n for n in range(1, 5)]),
            'E04S09C01_pemrick': ('E04S09C01_sh01.plist', True,
                                  ['Idle1', 'Idle2', 'NT1', 'NT2'] + ['Active%d' % n for n in range(1, 5)]),
            'E04S09C01_clouds': ('E04S09C01_sh01.plist', False, ['Idle1']),
            'E04S09C01_dust': ('E04S09C01_sh01.plist', False, ['Idle1']),
            'E04S09C01_men': ('E04S09C01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'entrances': {'E04S09C01_miskel': 'Active1'},
        'tappable': ['E04S09C01_dorvek', 'E04S09C01_miskel', 'E04S09C01_pemrick', 'E04S09C01_men'],
        'sounds': ['E03S06C01_bgEffect01_DesertBG', 'E04S09C01_windall', 'E04S09C01_miskel_walk'],
    },
    'E04S10C01': {
        'chapters': 1,
        'level': 'E04S10C01.plhs', 'parallax': True,
        'sprites': ['E04S10C01_cloud01', 'E04S10C01_cloud02'],
    },
    'E04S11C01': {
        'chapters': 3, 'arrows': 2,
        'level': 'E04S11C01.plhs',
        'nodes': {
            'E04S11C01_dust': ('E04S11C01_sh01.plist', False, ['Idle1']),
            'E04S11C01_durvan1': ('E04S11C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E04S11C01_durvan2': ('E04S11C01_sh01.plist', False, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E04S11C01_durvan3': ('E04S11C01_sh01.plist', False, ['Active1', 'Active2']),
            'E04S11C01_woman': ('E04S11C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E04S11C01_dustOver': ('E04S11C01_sh01.plist', False,
                                   ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2', 'Active3']),
            'E04S11C01_blow': ('E04S11C01_sh01.plist', False, ['Active2']),
        },
        'entrances': {'E04S11C01_woman': 'Active1'},
        'tappable': ['E04S11C01_woman', 'E04S11C01_durvan2'],
        'sounds': ['E03S06C01_bgEffect01_DesertBG', 'E04S11C01_blow', 'E04S11C01_clothes',
                   'E04S11C01_Mokt - Drama - War 3- (Drums + Wind + Deep Orchestra Drums) 12-17-14'],
    },
    'E04S12C01': {
        'chapters': 5, 'arrows': 2,
        'level': 'E04S12C01.plhs',
        'nodes': {
            'E04S12C01_dorvek': ('E04S12C01_01_sh01.plist', True,
                                 ['Idle1', 'Idle2', 'Active1', 'Active2', 'NT', 'NT2']),
            'E04S12C01_durvan': ('E04S12C01_02_sh02.plist', True,
                                 ['Idle1', 'Idle2', 'Active1', 'Active2', 'ActiveA', 'Active3', 'Active4', 'NT', 'NT2']),
            'E04S12C01_dust': ('E04S12C01_01_sh01.plist', False, ['Idle1']),
            'E04S12C01_fx': ('E04S12C01_02_sh02.plist', False, ['Active1', 'Active2']),
            'E04S12C01_sun': ('E04S12C01_02_sh02.plist', False, ['idle1']),
            'E04S12C01_clouds': ('E04S12C01_02_sh02.plist', False, ['Idle1']),
        },
        'tappable': ['E04S12C01_dorvek', 'E04S12C01_durvan'],
        'sounds': ['E04S12C01_durvan_hmm', 'E04S12C01_punch', 'E04S12C01_freezyAir'],
    },
    # The closing camp of the fourth episode stands on the first episode's closing level.
    'E04S13C01': {
        'chapters': 8, 'arrows': 4,
        'nodes': {
            'E04S13C01_telo': ('E04S13C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E04S13C01_quen': ('E04S13C01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT1', 'NT2']),
            'E04S13C01_ludra': ('E04S13C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E04S13C01_sorn': ('E04S13C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E04S13C01_telo', 'E04S13C01_quen', 'E04S13C01_ludra', 'E04S13C01_sorn'],
    },
    # Episode 3, from the crowd before the stone house to the closing camp.
    'E03S06C01': {
        'chapters': 18, 'arrows': 4,
        'level': 'E03S06C01.plhs',
        'sprites': ['E03S06C01_front01', 'E03S06C01_front02', 'E03S06C01_skyDay', 'E03S06C01_skyAfterNoon',
                    'E03S06C01_skyNight'],
        'nodes': {
            'E03S06C01_canvas': ('E03S06C01_01_sh01.plist', False, ['Idle1']),
            'E03S06C01_man01': ('E03S06C01_01_sh01.plist', True,
                                ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT']),
            'E03S06C01_man02': ('E03S06C01_01_sh01.plist', True,
                                ['Idle1', 'Active1', 'Active2', 'Active3', 'Active5', 'Active6', 'Active7', 'NT1']),
            'E03S06C01_man03': ('E03S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4',
                                                                  'NT1']),
            'E03S06C01_comp': ('E03S06C01_02_sh02.plist', True, ['Idle1', 'Active1']),
            'E03S06C01_kaabaAfternoon': ('E03S06C01_02_sh02.plist', False, ['Active1', 'Idle1', 'Active2']),
            'E03S06C01_kaabaNight': ('E03S06C01_02_sh02.plist', False, ['Active1', 'Idle1', 'Active2']),
        },
        'sounds': ['E03S06C01_man01', 'E03S06C01_man02', 'E03S06C01_man03', 'E03S06C01_bgEffect01_DesertBG',
                   'E03S06C01_bgEffect02_Night', 'E03S06C01_bgEffect03_Pepole', 'E03S06C01_02_musicDrama-War2DrumsWind',
                   "E03S06C01_music02_OudOnly_Tala'aBadruVariation3"],
        'tappable': ['E03S06C01_man01', 'E03S06C01_man02', 'E03S06C01_man03'],
        # Said over the sky's cycle, which moves on 28 s after it starts.
        'narration_seconds': {11: (1, 28)},
    },
    'E03S07C01': {
        'chapters': 5,
        'level': 'E03S07C01.plhs',
        'sprites': ['E03S07C01_front01', 'E03S07C01_front02'],
        'nodes': dict([('E03S07C01_canvas', ('E03S07C01_02_sh02.plist', False, ['Active1', 'Active2']))] + [
            ('E03S07C01_hand%d' % n, ('E03S07C01_02_sh02.plist', False, ['Active1', 'Idle1', 'Active2', 'Active3']))
            for n in range(1, 5)] + [
            ('E03S07C01_stone1', ('E03S07C01_03_sh03.plist', False, ['Active1'])),
            ('E03S07C01_stone2', ('E03S07C01_03_sh03.plist', False, ['Active1', 'Idle1', 'Active2', 'Active3', 'Idle2'])),
        ]),
        'tappable': ['E03S07C01_hand%d' % n for n in range(1, 5)],
    },
    'E03S08C01': {
        'chapters': 4,
        'level': 'E03S08C01.plhs',
        'frames': ['E03S08C01_aya01'],
        'nodes': {
            'E03S08C01_frontPlant': ('E03S08C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S08C01_opacity': ('E03S08C01_01_sh01.plist', False, ['Idle1', 'Idle2']),
            'E03S08C01_light': ('E03S08C01_01_sh01.plist', False, ['ActiveToIdle4', 'Idle4', 'Idle1', 'Idle2', 'Idle3']),
            'E03S08C01_iqraa': ('E03S08C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E03S08C01_bgEffect02_GharHirraNight', 'E03S08C01_bgEffect01_GharHirraNight_EffectFade',
                   'E03S08C01_Iqraa', 'E03S08C01_Aya'],
        'tappable': ['E03S08C01_frontPlant', 'E03S08C01_light'],
        # The narration that follows the figure's song would cut the recitation short.
        'outlasts': [('E03S08C01_iqraa', 'Idle1', 'E03S08C01_Iqraa')],
    },
    'E03S09C01': {
        'chapters': 2,
        'level': 'E03S09C01.plhs',
        'sprites': ['E03S09C01_front'],
        'nodes': {
            'E03S09C01_carpet': ('E03S09C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S09C01_glare': ('E03S09C01_01_sh01.plist', False, ['Idle1']),
            'E03S09C01_stars': ('E03S09C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E03S09C01_carpet'],
        'tappable': ['E03S09C01_carpet'],
        # The picture fades to black 25 s to 27 s into the chapter, before its narration ends.
        'narration_seconds': {1: (27, 120)},
    },
    'E03S10C01': {
        'chapters': 2, 'arrows': 1,
        'level': 'E03S10C01.plhs',
        'nodes': {
            'E03S10C01_winLight': ('E03S10C01_01_sh01.plist', False, ['Idle1']),
            'E03S10C01_vaz': ('E03S10C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E03S10C01_fendral': ('E03S10C01_01_sh01.plist', True, ['Idle1', 'Active1']),
            'E03S10C01_lights': ('E03S10C01_01_sh01.plist', False, ['Idle1']),
            'E03S10C01_front': ('E03S10C01_01_sh01.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E03S10C01_vase', 'E03S10C01_PotsOnTable'],
        'tappable': ['E03S10C01_vaz', 'E03S10C01_fendral', 'E03S10C01_front'],
    },
    # The closing camp again: its level is episode 1's closing scene's, its bird, jar and tent
    # the opening scene's files.
    'E03S11C01': {
        'chapters': 3, 'arrows': 3,
        'nodes': {
            'E03S11C01_quen': ('E03S11C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E03S11C01_telo': ('E03S11C01_sh01.plist', True, ['Idle1', 'Active2', 'NT1']),
            'E03S11C01_ludra': ('E03S11C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E03S11C01_sorn': ('E03S11C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit', 'E03S11C01_Kids',
                   'E03S11C01_Kids_en'],
        'tappable': ['E03S11C01_quen', 'E03S11C01_telo', 'E03S11C01_ludra', 'E03S11C01_sorn'],
    },
    # Episode 4 to the council.
    'E04S01C01': {
        'chapters': 2,
        'nodes': {
            'E04S01C01_up': ('E04S01C01_02_sh02.plist', True, ['Active1', 'Idle1', 'Active2']),
            'E04S01C01_down': ('E04S01C01_01_sh01.plist', True, ['Active1', 'Idle1', 'Active2']),
        },
    },
    'E04S02C01': {
        'chapters': 1,
        'level': 'E04S02C01.plhs',
        'sprites': ['E04S02C01_bg01', 'E04S02C01_bg02'],
        'nodes': {'E04S02C01_feet': ('E04S02C01_sh01.plist', False, ['Idle1', 'Active1', 'Active2', 'Active3'])},
    },
    'E04S03C01': {
        'chapters': 2, 'arrows': 2,
        'level': 'E04S03C01.plhs', 'parallax': True,
        'nodes': {
            'E04S03C01n_door': ('E04S03C01_01_sh01.plist', False, ['Idle1', 'Active1', 'Idle2']),
            'E04S03C01_glow': ('E04S03C01_02_sh02.plist', False, ['Idle1']),
            'E04S03C01_man1': ('E04S03C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E04S03C01_man2': ('E04S03C01_01_sh01.plist', False, ['Idle1', 'Active1', 'NT']),
            'E04S03C01_man3': ('E04S03C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2', 'NT']),
        },
        'sounds': ['E03S06C01_bgEffect02_Night', 'E04S03C01_door_open', 'E04S03C01_man2_steps',
                   'E04S03C01_man3_steps01', 'E04S03C01_man3_steps02'],
        'tappable': ['E04S03C01n_door', 'E04S03C01_man1', 'E04S03C01_man2', 'E04S03C01_man3'],
    },
    'E04S04C01': {
        'chapters': 5, 'arrows': 2,
        'level': 'E04S04C01.plhs',
        'nodes': dict([('E04S04C01_%s' % n, ('E04S04C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('c1', 'c2', 'c3', 'c4', 'fronts')] + [
            ('E04S04C01_light', ('E04S04C01_sh01.plist', False, ['Idle1', 'Active1', 'Idle2'])),
            ('E04S04C01_m1', ('E04S04C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT'])),
            ('E04S04C01_m2', ('E04S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT'])),
            ('E04S04C01_black', ('E04S04C01_sh01.plist', False, ['Active1'])),
        ]),
        'sounds': ['E01S01C01_pot', 'E04S04C01_lightining'],
        'tappable': ['E04S04C01_%s' % n for n in ('c1', 'c2', 'c3', 'c4', 'fronts', 'light', 'm1', 'm2')],
    },
    'PapersScene02': {
        'chapters': 1,
        'frames': ['papers02_bg'],
        'nodes': {
            'papers02_Bg_en': ('Papers02_sh01.plist', False, ['Idle1']),
            'papers02_Bg_ar': ('Papers02_sh01.plist', False, ['Idle1']),
            'papers02_en': ('Papers02_sh01.plist', False,
                            ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2', 'Active3']),
            # The Arabic sheets name the first tear with a leading blank.
            'papers02_ar': ('Papers02_sh01.plist', False,
                            ['Idle1', 'Idle2', 'Idle3', ' Active1', 'Active2', 'Active3']),
            'papers02_over': ('Papers02_sh01.plist', False, ['Idle1']),
            'papers02_hand': ('Papers02_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['Paper_tear01'],
    },
    'E04S06C01': {
        'chapters': 8, 'arrows': 3,
        'level': 'E04S06C01.plhs',
        'nodes': dict([
            ('E04S06C01_dorvek', ('E04S06C01_02_sh02.plist', True, ['Idle1', 'Actvie1', 'Active2', 'Active3', 'NT'])),
            ('E04S06C01_miskel', ('E04S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT'])),
            ('E04S06C01_tarnol', ('E04S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT'])),
            ('E04S06C01_ambient', ('E04S06C01_02_sh02.plist', False, ['Idle1'])),
            ('E04S06C01_fire', ('E04S06C01_03_sh03.plist', False, ['Idle1'])),
            ('E04S06C01_table', ('E04S06C01_03_sh03.plist', False, ['Idle1'])),
            ('E04S06C01_window', ('E04S06C01_03_sh03.plist', False, ['Idle1', 'Active1'])),
        ] + [('E04S06C01_%s' % n, ('E04S06C01_02_sh02.plist', False, ['Idle1', 'Active1']))
             for n in ('cup1', 'cup2', 'cup3', 'lighterL', 'lighterR')]),
        'sounds': ['E04S06C01_swallow', 'E03S04C01_badManDrinkngWine', 'E01S01C01_pot', 'E01S02C01_burningVessel',
                   'E04S06C01_window', 'E04S06C01_Mokt - Drama - War 2 (Drums + Wind)  12-17-14'],
        'tappable': ['E04S06C01_%s' % n for n in ('dorvek', 'miskel', 'tarnol', 'cup1', 'cup2', 'cup3', 'lighterL',
                                                  'lighterR', 'window')],
    },
    # Episode 5, from the camp to the verse.
    # Its level and scenery are the first camp scene's, which that scene's row checks.
    'E05S01C01': {
        'chapters': 6, 'arrows': 3,
        'nodes': {
            'E05S01C01_quen': ('E05S01C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E05S01C01_telo': ('E05S01C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E05S01C01_ludra': ('E05S01C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E05S01C01_sorn': ('E05S01C01_sh01.plist', True, ['Idle1', 'NT1']),
            'E05S01C01_bird': ('E05S01C01_sh01.plist', False, ['Idle1', 'Active1', 'Active2']),
            'E05S01C01_cat': ('E05S01C01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3']),
        },
        'sounds': ['E01S01C01_pot', 'E05S01C01_BirdRtoL', 'E05S01C01_cat1', 'E05S01C01_cat2', 'E05S01C01_cat3'],
        'tappable': ['E05S01C01_quen', 'E05S01C01_telo', 'E05S01C01_ludra', 'E05S01C01_sorn', 'E05S01C01_cat'],
    },
    'E05S02C01': {
        'chapters': 1,
        'level': 'E05S02C01.plhs',
        'nodes': {
            'E05S02C01_boat': ('E05S02C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2']),
            'E05S02C01_flag1': ('E05S02C01_01_sh01.plist', False, ['Idle1']),
            'E05S02C01_ship': ('E05S02C01_01_sh01.plist', False, ['Idle1']),
            'E05S02C01_trees': ('E05S02C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S02C01_waves': ('E05S02C01_02_sh02.plist', False, ['Idle1']),
            'E05S02C01_dust': ('E05S02C01_02_sh02.plist', False, ['Active1']),
            'E05S02C01_ground': ('E05S02C01_02_sh02.plist', False, ['Idle1']),
            'E05S02C01_water': ('E05S02C01_02_sh02.plist', False, ['Idle1']),
            'E05S02C01_clouds': ('E05S02C01_02_sh02.plist', False, ['Idle1']),
            'E05S02C01_splash': ('E05S02C01_02_sh02.plist', False, ['Active1']),
        },
        'sounds': ['OceanBackground', 'E05S02C01_boat', 'E01S02C01_tree', 'windEffect', 'waterEffect'],
        'tappable': ['E05S02C01_boat', 'E05S02C01_trees'],
    },
    'E05S03C01': {
        'chapters': 11, 'arrows': 2,
        'level': 'E05S03C01.plhs',
        'nodes': {
            'E05S03C01_man1': ('E05S03C01_01_sh01.plist', True,
                               ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT1']),
            'E05S03C01_man2': ('E05S03C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'NT1']),
            'E05S03C01_winow': ('E05S03C01_02_sh02.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E05S3C01_MoktSad_Dark', 'E05S03C01_window'],
        'tappable': ['E05S03C01_man1', 'E05S03C01_man2', 'E05S03C01_winow'],
    },
    'E05S04C01': {
        'chapters': 6, 'arrows': 4,
        'level': 'E05S04C01.plhs',
        'nodes': {
            'E05S04C01_dorvek': ('E05S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S04C01_kafer1': ('E05S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S04C01_kafer2': ('E05S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S04C01_woman': ('E05S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S04C01_bg2': ('E05S04C01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2']),
        },
        'sounds': ['E05S3C01_MoktSad_Dark', 'E03S04C01_badManDrinkngWine'],
    },
    'E05S05C01': {
        'chapters': 1,
        'level': 'E05S05C01.plhs', 'parallax': True,
        'nodes': dict([('E05S05C01_house%d' % n, ('E05S05C01_01_sh01.plist' if n < 3 else 'E05S05C01_02_sh02.plist',
                                                  False, ['Idle1', 'Active1', 'Idle2'])) for n in range(1, 8)]),
        'sounds': ['E05S3C01_MoktSad_Dark', 'E05S05C01_Glow'],
        'tappable': ['E05S05C01_house%d' % n for n in range(1, 8)],
    },
    'E05S06C01': {
        'chapters': 12, 'arrows': 4,
        'level': 'E05S06C01.plhs',
        'nodes': {
            'E05S06C01_dorvek': ('E05S06C01_01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'NT']),
            'E05S06C01_miskel': ('E05S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S06C01_tarnol': ('E05S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E05S06C01_wendrik': ('E05S06C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E05S06C01_imagen': ('E05S06C01_02_sh02.plist', False, ['Idle1']),
            'E05S06C01_imagenGlow': ('E05S06C01_02_sh02.plist', False, ['Idle1']),
            'E05S06C01_kaferWoman': ('E05S06C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E05S05C01_peacock': ('E05S06C01_02_sh02.plist', False, ['Idle1', 'Idle2', 'Active1', 'active2']),
            'E05S06C01_books': ('E05S06C01_03_sh03.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E05S06C01_GoldBgEffect', 'E05S06C01_kaferWoman', 'E05S06C01_Peacock01', 'E05S06C01_Peacock02',
                   'E05S06C01_Book'],
        'voices': ['E05S06C01_tarnol02_02_01', 'E05S06C01_tarnol02_02_en'],
        'tappable': ['E05S06C01_dorvek', 'E05S06C01_miskel', 'E05S06C01_tarnol', 'E05S06C01_wendrik',
                     'E05S06C01_books'],
    },
    'E05S07C01': {
        'chapters': 3,
        'level': 'E05S07C01.plhs',
        'sprites': ['E05S07C01_front1', 'E05S07C01_front2'],
        'nodes': {
            'E05S07C01_aya': ('E05S07C01_01_sh01.plist', False, ['Active1', 'Idle1', 'Active2']),
            'E05S07C01_dust': ('E05S07C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E05S07C01_aya'],
    },
    'E07S01C01': {
        # The camp's level and scenery are the first camp scene's, checked with it.
        'chapters': 9, 'arrows': 3,
        'nodes': {
            'E07S01C01_quen': ('E07S01C01_sh01.plist', True,
                               ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT1']),
            'E07S01C01_telo': ('E07S01C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E07S01C01_ludra': ('E07S01C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E07S01C01_sorn': ('E07S01C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
        },
        'voices': ['E07S01C01_kids', 'E07S01C01_kids_en'],
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E07S01C01_telo', 'E07S01C01_quen', 'E07S01C01_ludra', 'E07S01C01_sorn'],
    },
    'E07S02C01': {
        'chapters': 12, 'arrows': 3,
        'level': 'E07S02C01.plhs',
        'nodes': dict([('E07S02C01_%02d' % n, ('E07S02C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in range(4, 11)] + [
            ('E07S02C01_clouds', ('E07S02C01_sh01.plist', False, ['Idle1'])),
            ('E07S02C01_man01', ('E07S02C01_sh01.plist', True,
                                 ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT'])),
            ('E07S02C01_man02', ('E07S02C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT'])),
            ('E07S02C01_woman01', ('E07S02C01_sh01.plist', True, ['Idle1', 'Idle2', 'Active1', 'Active2', 'NT'])),
            ('E07S02C01_tree', ('E07S02C01_sh01.plist', False,
                                ['Idle1', 'Idle2', 'Idle3', 'Active1', 'Active2', 'Active3', 'Fade1', 'Fade2'])),
        ]),
        'sounds': ['E01S02C01_tree'],
        'tappable': ['E07S02C01_man01', 'E07S02C01_man02', 'E07S02C01_woman01', 'E07S02C01_tree'],
    },
    'E07S03C01': {
        'chapters': 1,
        'level': 'E07S03C01.plhs',
        'nodes': dict([('E07S03C01_%s' % n, ('E07S03C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('boy', 'camel', 'guard', 'man1', 'man2', 'tree', 'woman1', 'woman2', 'woman3')] +
                      [('E07S03C01_%s' % n, ('E07S03C01_sh01.plist', False, ['Idle1'])) for n in ('clouds', 'sun')]),
        'sounds': ['E07S03C01_camel', 'E01S02C01_tree'],
    },
    'E07S04C01': {
        'chapters': 5, 'arrows': 3,
        'level': 'E07S04C01.plhs',
        'nodes': dict([('E07S04C01_%s' % n, ('E07S04C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('carpet', 'cup1', 'cup2', 'cup3')] + [
            ('E07S04C01_lights', ('E07S04C01_sh01.plist', False, ['Idle1'])),
            ('E07S04C01_table', ('E07S04C01_sh01.plist', False, ['Idle1'])),
            ('E07S04C01_dorvek', ('E07S04C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT'])),
            ('E07S04C01_miskel', ('E07S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT'])),
            ('E07S04C01_tarnol', ('E07S04C01_sh01.plist', True, ['Idle1', 'Active1', 'NT'])),
        ]),
        'sounds': ['E01S02C01_carpet', 'E01S01C01_pot'],
        'tappable': ['E07S04C01_dorvek', 'E07S04C01_miskel', 'E07S04C01_tarnol', 'E07S04C01_cup1',
                     'E07S04C01_cup2', 'E07S04C01_cup3'],
    },
    # A tap on the man or the door plays both; the door listens again only when the man's
    # "NT" ends, so its "Active1" must not outlast it.
    'E07S05C01': {
        'chapters': 7, 'arrows': 2,
        'level': 'E07S05C01.plhs',
        'nodes': dict([('E07S05C01_%s' % n, ('E07S05C01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('bag', 'door', 'strows', 'vaz', 'vaz2', 'window', 'wood')] + [
            ('E07S05C01_fire', ('E07S05C01_sh01.plist', False, ['Idle1'])),
            ('E07S05C01_man', ('E07S05C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT'])),
            ('E07S05C01_woman', ('E07S05C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT'])),
        ]),
        'not_longer': [('E07S05C01_door', 'Active1', 'E07S05C01_man', 'NT')],
        'sounds': ['E07S05C01_door', 'E07S05C01_straws', 'E01S01C01_pot', 'E07S05C01_window', 'E07S05C01_wood',
                   'E07S05C01_music'],
        'tappable': ['E07S05C01_%s' % n for n in ('man', 'woman', 'bag', 'door', 'strows', 'vaz', 'vaz2', 'window',
                                                  'wood')],
    },
    'E07S06C01': {
        'chapters': 1,
        'level': 'E07S06C01.plhs',
        'sprites': ['E07S06C01_front'],
        'nodes': dict([('E07S06C01_%s' % n, ('E07S06C01_01_sh01.plist', False, ['Idle1', 'Active1']))
                       for n in ('curtain', 'man', 'woman', 'wood')]),
        'sounds': ['E01S02C01_carpet', 'E07S06C01_wood', 'E07S06C01_bag', 'E07S05C01_music'],
        'tappable': ['E07S06C01_%s' % n for n in ('curtain', 'man', 'woman', 'wood')],
    },
    'E07S07C01': {
        'chapters': 10, 'arrows': 3,
        'level': 'E07S07C01.plhs',
        'nodes': {
            'E07S07C01_dorvek': ('E07S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'NT']),
            'E07S07C01_miskel': ('E07S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E07S07C01_tarnol': ('E07S07C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E07S07C01_curtain': ('E07S07C01_sh01.plist', False, ['Idle1']),
            'E07S07C01_fire': ('E07S07C01_02_sh02.plist', False, ['Idle1']),
            'E07S07C01_shadows': ('E07S07C01_02_sh02.plist', False, ['Idle1']),
        },
        'tappable': ['E07S07C01_dorvek', 'E07S07C01_miskel', 'E07S07C01_tarnol'],
    },
    # The second man of Oru's picture must still be in his first section when the white flash
    # has shown him, since its end brings the line; the extras enter within the 4.5 s that
    # the chapter waits.
    'E07S08C01': {
        'chapters': 13, 'arrows': 2,
        'level': 'E07S08C01.plhs',
        'sprites': ['E07S08C01_frontLeft', 'E07S08C01_frontRight', 'E07S08C01_bg2'],
        'nodes': {
            'E07S08C01_aya': ('E07S08C01_01_sh01.plist', False, ['Active1', 'Active2', 'Idle1']),
            'E07S08C01_box': ('E07S08C01_01_sh01.plist', False, ['Active1', 'Idle1', 'Idle2']),
            'E07S08C01_effects': ('E07S08C01_01_sh01.plist', False, ['Idle1']),
            'E07S08C01_kafer1': ('E07S08C01_01_sh01.plist', True,
                                 ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4', 'ActiveIn',
                                  'ActiveOut', 'NT', 'NT2']),
            'E07S08C01_kafer1Oru': ('E07S08C01_01_sh01.plist', True, ['Active1', 'Active2']),
            'E07S08C01_kafer2': ('E07S08C01_02_sh02.plist', True,
                                 ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4', 'ActiveIn',
                                  'ActiveOut', 'NT', 'NT2']),
            'E07S08C01_kafer2Oru': ('E07S08C01_02_sh02.plist', True, ['Active1', 'Active2']),
            'E07S08C01_kafer3': ('E07S08C01_02_sh02.plist', False,
                                 ['Active0', 'Active1', 'Active2', 'Active3', 'ActiveIn', 'Idle1', 'Idle2']),
            'E07S08C01_kafer4': ('E07S08C01_02_sh02.plist', False,
                                 ['Active0', 'Active1', 'Active2', 'Active3', 'ActiveIn', 'Idle1', 'Idle2']),
            'E07S08C01_white': ('E07S08C01_02_sh02.plist', True, ['Active1', 'Active2', 'Active3', 'Idle1']),
            'E07S08C01_windows': ('E07S08C01_02_sh02.plist', False, ['Idle1']),
        },
        'entrances': {'E07S08C01_kafer3': 'Active0', 'E07S08C01_kafer4': 'Active0'},
        'not_longer': [('E07S08C01_white', 'Active3', 'E07S08C01_kafer2Oru', 'Active1')],
        'at_most': [('E07S08C01_kafer3', 'Active0', 108), ('E07S08C01_kafer4', 'Active0', 108)],
        'invisible_ends': [('E07S08C01_aya', 'Active1', 'Active2'), ('E07S08C01_white', 'Active1', 'Active2')],
        'tappable': ['E07S08C01_kafer1', 'E07S08C01_kafer2', 'E07S08C01_kafer3', 'E07S08C01_kafer4'],
        'sounds': ['E07S08C01_music', 'E07S08C01_aya'],
    },
    'E07S09C01': {
        'chapters': 3, 'arrows': 2,
        'level': 'E07S09C01.plhs',
        'sprites': ['E07S09C01_bg1'],
        'nodes': {
            'E07S09C01_dorvek': ('E07S09C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E07S09C01_miskel': ('E07S09C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
        },
        'tappable': ['E07S09C01_dorvek', 'E07S09C01_miskel'],
        'sounds': ['E07S08C01_music'],
    },
    'E07S10C01': {
        'chapters': 2,
        'level': 'E07S10C01.plhs', 'parallax': True,
        'sprites': ['E07S10C01_cityBg', 'E07S10C01_gharBg'],
        'nodes': {
            'E07S10C01_front': ('E07S10C01_01_sh01.plist', False, ['Idle1']),
            'E07S10C01_jars': ('E07S10C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E07S10C01_lights': ('E07S10C01_01_sh01.plist', False, ['Idle1']),
            'E07S10C01_tree1': ('E07S10C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E07S10C01_tree2': ('E07S10C01_02_sh02.plist', False, ['Idle1', 'Active1']),
        },
        'tappable': ['E07S10C01_jars', 'E07S10C01_tree1', 'E07S10C01_tree2'],
        'sounds': ['E01S02C01_tree', 'E01S01C01_pot'],
    },
    'E07S11C01': {
        'chapters': 4, 'arrows': 2,
        'level': 'E07S11C01.plhs',
        'sprites': ['E07S11C01_bg2', 'E07S11C01_cave', 'E07S11C01_caveFront'],
        'nodes': {
            'E07S11C01_bg1': ('E07S11C01_01_sh01.plist', False, ['Idle1']),
            'E07S11C01_short1': ('E07S11C01_01_sh01.plist', False, ['Active1', 'Active2', 'Idle1']),
            'E07S11C01_tall1': ('E07S11C01_01_sh01.plist', False, ['Active1', 'Active2', 'Idle1']),
            'E07S11C01_short': ('E07S11C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E07S11C01_tall': ('E07S11C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
        },
        'entrances': {'E07S11C01_short1': 'Active1', 'E07S11C01_tall1': 'Active1'},
        'tappable': ['E07S11C01_short', 'E07S11C01_tall'],
    },
    'E07S12C01': {
        'chapters': 5, 'arrows': 3,
        'level': 'E07S12C01.plhs',
        'nodes': {
            'E07S12C01_hesk': ('E07S12C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E07S12C01_durvan': ('E07S12C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E07S12C01_jars': ('E07S12C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E07S12C01_man': ('E07S12C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
        },
        'entrances': {'E07S12C01_man': 'Active1'},
        'tappable': ['E07S12C01_hesk', 'E07S12C01_durvan', 'E07S12C01_jars', 'E07S12C01_man'],
        'sounds': ['E01S01C01_pot'],
    },
    # Episode 5, from the flags on the hill to the closing camp.
    'E05S08C01': {
        'chapters': 1,
        'level': 'E05S08C01.plhs',
        'sprites': ['E05S08C01_front1_1905x639', 'E05S08C01_front2_1501x1163'],
        'nodes': {
            'E05S08C01_flag1': ('E05S08C01_01_sh01.plist', False, ['Idle1', 'Active1', 'Idle2', 'Active2']),
            'E05S08C01_flag2': ('E05S08C01_02_sh02.plist', False, ['Idle1', 'ACtive1', 'Idle2', 'Active2']),
            'E05S08C01_clouds': ('E05S08C01_01_sh01.plist', False, ['Idle1']),
            'E05S08C01_grass': ('E05S08C01_02_sh02.plist', False, ['Idle1']),
            'E05S08C01_trees': ('E05S08C01_02_sh02.plist', False, ['Idle1']),
            'E05S08C01_flagsPole': ('E05S08C01_02_sh02.plist', False, ['Idle1']),
        },
        'sounds': ['E05S08C01_flags'],
        'tappable': ['E05S08C01_flag1', 'E05S08C01_flag2'],
    },
    'E05S09C01': {
        'chapters': 1,
        'level': 'E05S09C01.plhs',
        'nodes': dict([('E05S09C01_%s' % n, ('E05S09C01_01_sh01.plist', False, ['Idle1']))
                       for n in ('camel', 'dust', 'farDust', 'front', 'g1', 'g2', 'g3', 'g4')] +
                      [('E05S09C01_caravan', ('E05S09C01_02_sh02.plist', False, ['Idle1']))]),
    },
    'E05S10C01': {
        'chapters': 3,
        'level': 'E05S10C01.plhs',
        'nodes': {
            'E05S10C01_boat': ('E05S10C01_sh01.plist', False, ['Idle1', 'Active1', 'Idle2', 'Active2']),
            'E05S10C01_characters': ('E05S10C01_sh01.plist', False, ['Active1', 'Idle1', 'Active2']),
            'E05S10C01_characters2': ('E05S10C01_sh01.plist', False, ['Active1', 'Idle1', 'Active2']),
            'E05S10C01_rocks': ('E05S10C01_sh01.plist', False, ['Idle1']),
            'E05S10C01_tree1': ('E05S10C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S10C01_tree2': ('E05S10C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S10C01_waves': ('E05S10C01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['E05S10C01_stormBG', 'E01S02C01_tree'],
        'tappable': ['E05S10C01_tree1', 'E05S10C01_tree2', 'E05S10C01_characters'],
    },
    'E05S11C01': {
        'chapters': 1,
        'level': 'E05S11C01.plhs',
        'sprites': ['E05S11C01_frontleft', 'E05S11C01_frontright'],
        'nodes': dict([('E05S11C01_%s' % n, ('E05S11C01_01_sh01.plist', False, ['Idle1'])) for n in ('camel', 'flags')] +
                      [('E05S11C01_%s' % n, ('E05S11C01_02_sh02.plist', False, ['Idle1']))
                       for n in ('clouds', 'grass', 'lesmar', 'man', 'trees', 'woman')]),
    },
    'E05S12C01': {
        'chapters': 12, 'arrows': 4,
        'level': 'E05S12C01.plhs',
        'nodes': {
            'E05S12C01_dorvek': ('E05S12C01_01_sh01.plist', True,
                                 ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'NT', 'NT2']),
            'E05S12C01_miskel': ('E05S12C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E05S12C01_tarnol': ('E05S12C01_01_sh01.plist', True,
                                 ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT']),
            'E05S12C01_ird': ('E05S12C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E05S12C01_fire': ('E05S12C01_01_sh01.plist', False, ['Idle1']),
            'E05S12C01_lighter1': ('E05S12C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S12C01_lighter2': ('E05S12C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S12C01_window': ('E05S12C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E05S12C01_WLight': ('E05S12C01_01_sh01.plist', False, ['Idle1']),
        },
        'sounds': ['fireBG', 'E05S12C01_window'],
        'tappable': ['E05S12C01_dorvek', 'E05S12C01_miskel', 'E05S12C01_tarnol', 'E05S12C01_ird',
                     'E05S12C01_window'],
    },
    'E05S13C01': {
        'chapters': 24, 'arrows': 5,
        'level': 'E05S13C01.plhs',
        'nodes': {
            'E05S13C01_ird': ('E05S13C01_02_sh02.plist', True,
                              ['Idle1', 'Active1', 'Active2', 'Active3', 'Active4', 'Active5', 'NT']),
            'E05S13C01_box': ('E05S13C01_01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2']),
            'E05S13C01_guard1': ('E05S13C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3']),
            'E05S13C01_guard2': ('E05S13C01_01_sh01.plist', False, ['Idle1', 'Active1', 'Active2']),
            'E05S13C01_lesmar': ('E05S13C01_02_sh02.plist', True,
                                 ['Idle1', 'NT'] + ['Active%d' % n for n in range(1, 8)]),
            'E05S13C01_corvath': ('E05S13C01_02_sh02.plist', True,
                                  ['Idle1', 'NT'] + ['Active%d' % n for n in range(1, 11)]),
            'E05S13C01_preast': ('E05S13C01_02_sh02.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E05S13C01_queen': ('E05S13C01_02_sh02.plist', False,
                                ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'Active4']),
            'E05S13C01_windowLight': ('E05S13C01_02_sh02.plist', False, ['Idle1']),
        },
        'sounds': ['E05S13C01_crowds', 'E05S13C01_guardhitGround', 'E05S13C01_Box'],
        'tappable': ['E05S13C01_%s' % n for n in ('ird', 'box', 'guard1', 'guard2', 'lesmar', 'corvath',
                                                  'preast', 'queen')],
    },
    # The closing camp of episode 5 stands in the closing level of episode 1, which that
    # scene's description builds.
    'E05S14C01': {
        'chapters': 4, 'arrows': 2,
        'nodes': {
            'E05S14C01_telo': ('E05S14C01_01_sh01.plist', False, ['Idle1', 'NT1']),
            'E05S14C01_quen': ('E05S14C01_01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E05S14C01_ludra': ('E05S14C01_01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E05S14C01_sorn': ('E05S14C01_01_sh01.plist', False, ['Idle1', 'NT1']),
        },
        'sounds': ['E01S01C01_pot', 'E01S01C01_birdFlying', 'E01S01C01_birdHit'],
        'tappable': ['E05S14C01_telo', 'E05S14C01_quen', 'E05S14C01_ludra', 'E05S14C01_sorn'],
    },
    'E06S08C01': {
        'chapters': 3, 'arrows': 2,
        'level': 'E06S08C01.plhs',
        'nodes': {
            'E06S08C01_miskel': ('E06S08C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S08C01_man': ('E06S08C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
        },
        'tappable': ['E06S08C01_miskel', 'E06S08C01_man'],
    },
    'E06S09C01': {
        'chapters': 1,
        'level': 'E06S09C01.plhs',
        'nodes': {
            'E06S09C01_anim': ('E06S09C01_sh01.plist', True, ['Active1']),
            'E06S09C01_clouds': ('E06S09C01_sh01.plist', False, ['Idle1']),
        },
    },
    # The sand and the water take the taps that blow wind and splash; the puffs are the dust's file.
    'E06S10C01': {
        'chapters': 1,
        'level': 'E06S10C01.plhs',
        'nodes': {
            'E06S10C01_flags': ('E06S10C01_sh01.plist', False, ['Idle1']),
            'E06S10C01_trees': ('E06S10C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S10C01_waves': ('E06S10C01_02_sh02.plist', False, ['Idle1']),
            'E06S10C01_dust': ('E06S10C01_sh01.plist', False, ['Active1']),
            'E06S10C01_sea': ('E06S10C01_02_sh02.plist', False, ['Idle1']),
            'E06S10C01_gulls': ('E06S10C01_sh01.plist', False, ['Idle1']),
            'E06S10C01_bg': ('E06S10C01_02_sh02.plist', False, ['Idle1']),
            'E06S10C01_water': ('E06S10C01_02_sh02.plist', False, ['Idle1']),
            'E06S10C01_splash': ('E06S10C01_sh01.plist', False, ['Active1']),
        },
        'sounds': ['OceanBackground', 'windEffect', 'waterEffect', 'E01S02C01_tree'],
    },
    'E06S11C01': {
        'chapters': 3,
        'level': 'E06S11C01.plhs',
        'nodes': {
            'E06S11C01_box': ('E06S11C01_01_sh01.plist', False, ['Idle1']),
            'E06S11C01_boy1': ('E06S11C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S11C01_boy2': ('E06S11C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E06S11C01_frontBag': ('E06S11C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E06S11C01_lights': ('E06S11C01_02_sh02.plist', False, ['Idle1']),
            'E06S11C01_stones': ('E06S11C01_02_sh02.plist', False, ['Idle1', 'Idle2']),
            'E06S11C01_tree1': ('E06S11C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S11C01_tree2': ('E06S11C01_03_sh03.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E06S11C01_BoyThrowingStone', 'E06S11C01_stones', 'E01S02C01_tree',
                   'E06S11_12_MoktSad_DistantNey_Desert_Wind5'],
    },
    'E06S12C01': {
        'chapters': 3,
        'level': 'E06S12C01.plhs',
        'sprites': ['E06S12C01_front', 'E06S12C01_rock'],
        'nodes': {
            'E06S12C01_bird': ('E06S12C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S12C01_clouds': ('E06S12C01_01_sh01.plist', False, ['Idle1']),
            'E06S12C01_goat': ('E06S12C01_01_sh01.plist', False, ['Idle1', 'Active1']),
            'E06S12C01_grass1': ('E06S12C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E06S12C01_grass2': ('E06S12C01_02_sh02.plist', False, ['Idle1', 'Active1']),
            'E06S12C01_tree': ('E06S12C01_02_sh02.plist', False, ['Idle1', 'Active1']),
        },
        'sounds': ['E06S16C01_BirdRtoL', 'E01S10C01_bush', 'E06S12C01_goat', 'E01S02C01_tree',
                   'E06S11_12_MoktSad_DistantNey_Desert_Wind5'],
    },
    'E06S13C01': {
        'chapters': 1,
        'level': 'E06S13C01.plhs',
        'sprites': ['E06S13C01_earth', 'E06S13C01_earthbg'],
        'nodes': {
            'E06S13C01_anim01': ('E06S13C01_01_sh01.plist', True, ['Active1', 'Active2', 'Active3', 'Active4']),
            'E06S13C01_anim02': ('E06S13C01_01_sh01.plist', True, ['Active1']),
            'E06S13C01_anim03': ('E06S13C01_02_sh02.plist', True, ['Active1']),
            'E06S13C01_anim04': ('E06S13C01_02_sh02.plist', True, ['Active1']),
        },
        'sounds': ['E06S13C01_soundEffects_ar', 'E06S13C01_soundEffects_en',
                   'E06S13_14_MoktSad_Dark_DuddukFlute_Dark'],
    },
    # "Acyive3" is the file's own spelling.
    'E06S14C01': {
        'chapters': 7, 'arrows': 3,
        'level': 'E06S14C01.plhs',
        'nodes': {
            'E06S14C01_dorvek': ('E06S14C01_02_sh02.plist', True, ['Idle1', 'Active1', 'Active2', 'Acyive3', 'NT1']),
            'E06S14C01_miskel': ('E06S14C01_02_sh02.plist', True, ['Idle1', 'Active1', 'Active2', 'NT']),
            'E06S14C01_tarnol': ('E06S14C01_02_sh02.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S14C01_ambient': ('E06S14C01_02_sh02.plist', False, ['Idle1']),
            'E06S14C01_cup1': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S14C01_cup2': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S14C01_cup3': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S14C01_fire': ('E06S14C01_03_sh03.plist', False, ['Idle1']),
            'E06S14C01_lighterL': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S14C01_lighterR': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
            'E06S14C01_table': ('E06S14C01_03_sh03.plist', False, ['Idle1']),
            'E06S14C01_window': ('E06S14C01_03_sh03.plist', False, ['Idle1', 'Active1']),
        },
        'tappable': ['E06S14C01_dorvek', 'E06S14C01_miskel', 'E06S14C01_tarnol'],
        'sounds': ['fireBG', 'E06S13_14_MoktSad_Dark_DuddukFlute_Dark', 'E06S14C01_swallow',
                   'E03S04C01_badManDrinkngWine', 'E01S02C01_burningVessel', 'E06S14C01_window', 'E01S01C01_pot'],
    },
    'E06S15C01': {
        'chapters': 6, 'arrows': 3,
        'level': 'E06S15C01.plhs',
        'nodes': {
            'E06S15C01_dorvek': ('E06S15C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
            'E06S15C01_miskel': ('E06S15C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT']),
            'E06S15C01_caravan': ('E06S15C01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1']),
            'E06S15C01_man': ('E06S15C01_sh01.plist', True, ['Idle1', 'Active1', 'NT']),
        },
        'tappable': ['E06S15C01_dorvek', 'E06S15C01_miskel', 'E06S15C01_man'],
    },
    # The closing camp: episode 1's closing level, jar and tent (checked with their scenes).
    'E06S16C01': {
        'chapters': 7, 'arrows': 2,
        'nodes': {
            'E06S16C01_telo': ('E06S16C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'NT1']),
            'E06S16C01_quen': ('E06S16C01_sh01.plist', True, ['Idle1', 'Active1', 'Active2', 'Active3', 'NT1']),
            'E06S16C01_bird': ('E06S16C01_sh01.plist', False, ['Idle1', 'Active1', 'Active2']),
            'E06S16C01_ludra': ('E06S16C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S16C01_sorn': ('E06S16C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E06S16C01_cat': ('E06S16C01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3']),
        },
        'sounds': ['E01S01C01_pot', 'E06S16C01_BirdRtoL', 'E06S16C01_cat2', 'E06S16C01_cat3', 'E05S01C01_cat1',
                   'E06S16C01_sornandludra', 'E06S16C01_sornandludra_en'],
        'tappable': ['E06S16C01_telo', 'E06S16C01_quen', 'E06S16C01_ludra', 'E06S16C01_sorn'],
    },
    # The pigeon's flight must end, since its end moves the story on.
    'E07S13C01': {
        'chapters': 3, 'arrows': 1,
        'level': 'E07S13C01.plhs',
        'nodes': {
            'E07S13C01_hesk': ('E07S13C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E07S13C01_cloud1': ('E07S13C01_sh01.plist', False, ['Active1']),
            'E07S13C01_cloud2': ('E07S13C01_sh01.plist', False, ['Active1']),
            'E07S13C01_durvan': ('E07S13C01_sh01.plist', False, ['Idle1', 'Active1']),
            'E07S13C01_man': ('E07S13C01_sh01.plist', True, ['Idle1', 'Active1']),
            'E07S13C01_pigon': ('E07S13C01_02_sh02.plist', False, ['Active1', 'Active2', 'Active3']),
            'E07S13C01_sun': ('E07S13C01_02_sh02.plist', False, ['Idle1']),
        },
        'tappable': ['E07S13C01_hesk', 'E07S13C01_durvan', 'E07S13C01_man'],
        'sounds': ['E07S13C01_TalaElBadru', 'E07S13C01_birdFlying'],
    },
    'E07S14C01': {
        'chapters': 6, 'arrows': 3,
        'nodes': {
            'E07S14C01_telo': ('E07S14C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E07S14C01_quen': ('E07S14C01_sh01.plist', True,
                               ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3', 'NT1', 'NT2']),
            'E07S14C01_ludra': ('E07S14C01_sh01.plist', True, ['Idle1', 'NT1']),
            'E07S14C01_sorn': ('E07S14C01_sh01.plist', True, ['Idle1', 'Active1', 'NT1']),
            'E07S14C01_bird': ('E07S14C01_sh01.plist', False, ['Idle1', 'Active1', 'Active2']),
            'E07S14C01_cat': ('E07S14C01_sh01.plist', False, ['Idle1', 'Idle2', 'Active1', 'Active2', 'Active3']),
        },
        'sounds': ['E01S01C01_pot', 'E07S14C01_BirdRtoL', 'E07S14C01_cat1', 'E07S14C01_cat2', 'E07S14C01_cat3'],
        'tappable': ['E07S14C01_telo', 'E07S14C01_quen', 'E07S14C01_ludra', 'E07S14C01_sorn', 'E07S14C01_bird',
                     'E07S14C01_cat'],
    },
    'Settings': {
        'frames': ['settings_bg', 'settings_closeN', 'settings_closeS', 'settings_flagsN_en', 'settings_flagsS_en',
                   'settings_flagsBig_en', 'settings_flagsN_ar', 'settings_flagsS_ar', 'settings_flagsBig_ar',
                   'settings_shadow'],
        'sounds': ['MainMenu_Button01', 'MainMenu_SwitchButton'],
    },
    'ParentalGate': {
        'frames': ['ParentalGate_bg', 'ParentalGateLinesBg', 'ParentalGate_closeN', 'ParentalGate_closeS'],
        'sounds': ['MainMenu_Button01'],
    },
}


def narration_seconds(reader, out, index, lang):
    """How long a chapter's narration takes to say, sub-texts and the bubble flow between them."""
    prefix = '%s_narration%02d' % (reader.name, index)
    said = [(text, voice) for sound, vlang, text, voice in out.voices if sound.startswith(prefix) and vlang == lang]
    return sum(reader.book.spoken_seconds(text, voice) for text, voice in said) + 0.6 * max(0, len(said) - 1)


def check_timing(reader, out, want, checker):
    """Lengths that the scene's code relies on: a narration that must end before a camera
    move does (or run past a fade), a section that must outlast a sound."""
    for index, (low, high) in want.get('narration_seconds', {}).items():
        for lang in ('en', 'ar'):
            seconds = narration_seconds(reader, out, index, lang)
            if not low <= seconds <= high:
                checker.fail('the %s narration of chapter %d takes %.1f s; the scene\'s code needs %g to %g s'
                             % (lang, index, seconds, low, high))
    for file, section, sound in want.get('outlasts', []):
        node = next((n for n in reader.nodes.values() if n['file'] == file), None)
        spec = reader.book.sounds.get(sound, {})
        if node is None or section not in node['frames'] or 'seconds' not in spec:
            checker.fail('the scene\'s code needs "%s" section "%s" to outlast the sound "%s"' % (file, section, sound))
        if node['frames'][section] / float(anim.FPS) <= float(spec['seconds']):
            checker.fail('"%s" section "%s" (%.1f s) must outlast the sound "%s" (%g s)'
                         % (file, section, node['frames'][section] / float(anim.FPS), sound, spec['seconds']))


def check(reader, out, checker):
    """Compares a read scene with what its code expects."""
    want = EXPECT.get(reader.name)
    if want is None:
        return
    count = len(out.chapters['en'])
    if 'chapters' in want and count != want['chapters']:
        checker.fail('the scene\'s code runs %d chapters, the description has %d (an extra one stalls '
                     'the story, a missing one skips a line)' % (want['chapters'], count))
    if len(out.arrows) != want.get('arrows', 0):
        checker.fail('the scene\'s code makes %d touch arrows, the description places %d'
                     % (want.get('arrows', 0), len(out.arrows)))
    frames = {f for sheet in out.sheets.values() for f, _ in sheet}
    for frame in want.get('frames', []):
        if frame not in frames:
            checker.fail('the screen\'s code shows the frame "%s"' % frame)
    if want.get('tagged') is not None and want['tagged'] not in reader.level_tags:
        checker.fail('the code moves the level sprites of tag %d; the level has none' % want['tagged'])
    if 'level' in want and want['level'] not in out.files:
        checker.fail('the scene\'s code loads the level %s' % want['level'])
    if want.get('parallax') and not reader.has_parallax:
        checker.fail('the scene\'s code needs the parallax node "Parallax" in its level')
    for sprite in want.get('sprites', []):
        if sprite not in reader.level_names:
            checker.fail('the scene\'s code looks up the level sprite "%s"' % sprite)
    files = {}
    for name, node in reader.nodes.items():
        files[node['file']] = node
    for file, (sheet, voiced, sections) in want.get('nodes', {}).items():
        node = files.get(file)
        if node is None:
            checker.fail('the scene\'s code makes a node from "%s", which no node of the description is' % file)
        if node['sheet'] != sheet:
            checker.fail('the node "%s" must be in the sheet %s' % (file, sheet))
        if node['voiced'] != voiced:
            checker.fail('the node "%s" must %sbe voiced (one file per language)' % (file, '' if voiced else 'not '))
        for section in sections:
            if section not in node['sections']:
                checker.fail('the node "%s" needs the section "%s"' % (file, section))
    for file, section in want.get('entrances', {}).items():
        if files[file]['motions'].get(section) not in ('enter', 'land'):
            checker.fail('"%s" section "%s" is an entrance and must start off stage' % (file, section))
    for a_file, a_section, b_file, b_section in want.get('not_longer', []):
        a = files[a_file]['lengths'].get(a_section)
        b = files[b_file]['lengths'].get(b_section)
        if a is not None and b is not None and a > b:
            checker.fail('"%s" section "%s" (%d frames) must be no longer than "%s" section "%s" (%d frames)'
                         % (a_file, a_section, a, b_file, b_section, b))
    for file, section, most in want.get('at_most', []):
        n = files[file]['lengths'].get(section)
        if n is not None and n > most:
            checker.fail('"%s" section "%s" lasts %d frames; the code waits only %d' % (file, section, n, most))
    for file, first, last in want.get('invisible_ends', []):
        motions = files[file]['motions']
        if motions.get(first) not in ('fadein', 'draw') or motions.get(last) != 'fadeout':
            checker.fail('"%s" must start invisible ("%s" fades in) and end invisible ("%s" fades out)'
                         % (file, first, last))
    for sound in want.get('voices', []):
        if sound not in reader.voice_names:
            checker.fail('the scene\'s code plays the voice "%s"; list it under "voices"' % sound)
    for sound in want.get('sounds', []):
        if sound not in out.sounds:
            checker.fail('the scene\'s code plays "%s"; list it under "sounds"' % sound)

    for index, least in want.get('narration_longer', {}).items():
        chapter = (reader.data.get('chapters') or [])[index]
        lines = reader.lines(chapter['narration'], 'chapter %d' % index)
        for lang in ('en', 'ar'):
            voice = reader.book.voices['narrator'][lang]
            spoken = sum(reader.book.spoken_seconds(line[lang], voice) for line in lines)
            if spoken <= least:
                checker.fail('the narration of chapter %d lasts %.1f s in "%s"; the scene\'s code needs '
                             'more than %g s' % (index, spoken, lang, least))
    check_timing(reader, out, want, checker)

    tappable = [files[f] for f in want.get('tappable', [])]
    for i, a in enumerate(tappable):
        for b in tappable[i + 1:]:
            ax0, ay0, ax1, ay1 = a['bounds']
            bx0, by0, bx1, by1 = b['bounds']
            if ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1:
                checker.fail('"%s" and "%s" are both tapped, so they must not overlap at rest '
                             '(%d-%d and %d-%d across)' % (a['file'], b['file'], ax0, ax1, bx0, bx1))
