#!/usr/bin/env python3
"""A second, independent implementation of the chart cast without ephemeris
files: time and obliquity, sidereal time, the angles, all fifteen house
systems, the planets from orbital elements with their corrections, light time
and change of centre, the Moon and node, the fixed stars and every display
transform. It was written separately from the C++ code, rule by rule, in
plain Python floating point (the same IEEE doubles and the same C library
functions), so where both are right they agree to about 1e-12 degrees; a
formula, sign, constant or step that differs in either shows at once.

It writes the fixture that tests/calc/independent_cast_test.cpp compares every
number of the cast with:

    tools/reference/independent_cast.py > tests/calc/data/independent_casts.txt

Given a file of settings lines (the fields of CASES below, one chart a line),
it writes the fixture for those instead:

    tools/reference/independent_cast.py my_charts.txt

Where the cast guards against a value that does not exist (an arc cosine past
1 near the poles, a body at the centre), this implementation does the same,
and a house wider than a half circle is measured forwards when houses are
flipped.
"""

import math
import sys

# Angle and calendar helpers. nd and nr reduce degrees and radians, sgn is the
# sign, wrap brings a house or sign number to 1..12, adist and adiff are the
# unsigned and signed shorter arcs, aov the direction of a vector (0..2pi,
# the zero vector pi/2), p2r and r2p turn polar into rectangular and back (an
# exact 0 nudged to 1.7453e-09), rotlon and rotc turn the sphere about the
# axis through longitude 0, hm2d and d2hm unpack and pack H.MM and D.MM
# values, jd and daynum give the Julian day and the day number of a date.
PI=3.141592653589793; TWO_PI=6.283185307179586; HALF_PI=1.5707963267948966; DEG=57.29577951308232
def nd(x):
    if x>=360: x-=360
    elif x<0: x+=360
    if not (0<=x<360): x = x-360*math.floor(x/360)
    return x
def nr(x):
    while x>=TWO_PI: x-=TWO_PI
    while x<0: x+=TWO_PI
    return x
def cl(x): return max(-1.0,min(1.0,x))
def sgn(x): return -1.0 if x<0 else (1.0 if x>0 else 0.0)
def wrap(n):
    while n>12: n-=12
    while n<=0: n+=12
    return n
def adist(a,b):
    d=abs(a-b); return d if d<180 else 360-d
def adiff(a,b):
    d=b-a
    return d if abs(d)<180 else sgn(d)*(abs(d)-360)
def aov(x,y):
    if x!=0 and y!=0: r=math.atan(y/x)
    elif y==0: r = PI if x<0 else 0.0
    else: r = -HALF_PI if y<0 else HALF_PI
    if r<0: r+=PI
    if y<0: r+=PI
    return r
def p2r(a,r):
    if a==0: a=1.7453e-09
    return r*math.cos(a), r*math.sin(a)
def r2p(x,y):
    if y==0: y=1.7453e-09
    return aov(x,y), math.sqrt(x*x+y*y)
def rotlon(lat,lon,tilt):
    x1,y1=p2r(lat,1.0); x2,y2=p2r(lon,x1); a,r=r2p(y2,y1); a+=tilt; x3,y3=p2r(a,r); res,_=r2p(x2,x3)
    if res<0: res+=TWO_PI
    return res
def rotc(lon,lat,tilt):
    sl,cl=math.sin(lat),math.cos(lat); so=math.sin(lon); st,ct=math.sin(tilt),math.cos(tilt)
    nl=aov(math.cos(lon)*cl, cl*so*ct-sl*st); nb=math.asin(cl*so*st+sl*ct)
    return nl,nb
def hm2d(x):
    a=abs(x); w=math.floor(a); return sgn(x)*(w+(a-w)*100/60)
def d2hm(x):
    a=abs(x); w=math.floor(a); return sgn(x)*(w+(a-w)*60/100)
def jd(month,day,year,hours,greg):
    y=float(year)
    if month<=2: y-=1
    u=y+4712.0; m=month+1.0
    if m<4: m+=12
    j=math.floor(365.25*u)+math.floor(30.6*m+0.000001)+day+hours/24-63.5
    if greg:
        b=math.floor(abs(y)/100)-math.floor(abs(y)/400)
        if y<0: b=-b
        j=j-b+2
        if y<0 and y/100==math.floor(y/100) and y/400!=math.floor(y/400): j-=1
    return j
def daynum(month,day,year):
    g = year>1582 or (year==1582 and month>10) or (year==1582 and month==10 and day>=15)
    return int(math.floor(jd(month,day,year,12.0,g)+0.5))

# Orbital elements, one record per body: M0 M1 M2, e0 e1 e2, a, w0 w1 w2,
# N0 N1 N2, i0 i1 i2 (degrees and AU). Record 0 is the Earth's orbit (for the
# Sun), 1..13 Mercury..Vesta, 14..21 the Uranian bodies.
ELEM=[
[358.4758,35999.0498,-0.0002,0.01675,-4e-05,0,1,101.2208,1.7192,0.00045,0,0,0,0,0,0],
[102.2794,149472.515,0,0.205614,2e-05,0,0.3871,28.7538,0.3703,0.0001,47.1459,1.1852,0.0002,7.009,0.00186,0],
[212.6032,58517.8039,0.0013,0.00682,-5e-05,0,0.7233,54.3842,0.5082,-0.0014,75.7796,0.8999,0.0004,3.3936,0.001,0],
[319.5294,19139.8585,0.0002,0.09331,9e-05,0,1.5237,285.4318,1.0698,0.0001,48.7864,0.77099,0,1.8503,-0.0007,0],
[225.4928,3033.6879,0,0.04838,-2e-05,0,5.2029,273.393,1.3383,0,99.4198,1.0583,0,1.3097,-0.0052,0],
[174.2153,1223.50796,0,0.05423,-0.0002,0,9.5525,338.9117,-0.3167,0,112.8261,0.8259,0,2.4908,-0.0047,0],
[74.1757,427.2742,0,0.04682,0.00042,0,19.2215,95.6863,2.0508,0,73.5222,0.5242,0,0.7726,0.0001,0],
[30.13294,240.45516,0,0.00913,-0.00127,0,30.11375,284.1683,-21.6329,0,130.68415,1.1005,0,1.7794,-0.0098,0],
[229.781,145.1781,0,0.24797,0.002898,0,39.539,113.5366,0.2086,0,108.944,1.3739,0,17.1514,-0.0161,0],
[34.6127752,713.5756219,0,0.382270369,-0.004694073,0,13.66975144,337.407213,2.163306646,0,208.1482658,1.247724355,0,6.911179715,0.011236955,0],
[108.2925,7820.36556,0,0.0794314,0,0,2.7672273,71.0794444,0,0,80.23555556,1.3960111,0,10.59694444,0,0],
[106.6641667,7806.531667,0,0.2347096,0,0,2.7704955,310.166111,0,0,172.497222,1.39601111,0,34.81416667,0,0],
[267.685,8256.081111,0,0.2562318,0,0,2.6689897,245.3752778,0,0,170.137777,1.396011111,0.0003083333,13.01694444,0,0],
[138.7733333,9924.931111,0,0.0902807,0,0,2.360723,149.6386111,0,0,103.2197222,1.396011111,0.000308333,7.139444444,0,0],
[104.5959,138.5369,0,0,0,0,40.99837,0,0,0,0,0,0,0,0,0],
[337.4517,101.2176,0,0,0,0,50.667443,0,0,0,0,0,0,0,0,0],
[104.0904,80.4057,0,0,0,0,59.214362,0,0,0,0,0,0,0,0,0],
[17.7346,70.3863,0,0,0,0,64.816896,0,0,0,0,0,0,0,0,0],
[138.0354,62.5,0,0,0,0,70.361652,0,0,0,0,0,0,0,0,0],
[-8.678,58.3468,0,0,0,0,73.736476,0,0,0,0,0,0,0,0,0],
[55.9826,54.2986,0,0,0,0,77.445895,0,0,0,0,0,0,0,0,0],
[165.3595,48.6486,0,0,0,0,83.493733,0,0,0,0,0,0,0,0,0]]
# Periodic corrections of Jupiter..Pluto (objects 6..10): per block the
# polynomial p0 p1 p2 and the terms A, B, G of A cos(B T + G degrees); the
# blocks correct y, x and z in that order.
PERT={6:[(-0.001,-0.0005,0.0045,[(0.0051,581.7,-9.7),(-0.0005,2510.7,-12.5),(-0.0026,1313.7,-61.4),(0.0013,2370.79,-24.6),(-0.0013,3599.3,37.7),(-0.001,2574.7,31.4),(-0.00096,6708.2,-114.5),(-0.0006,5499.4,-74.97),(-0.0013,1419,54.2),(0.0006,6339.3,-109),(0.0007,4824.5,-50.9)]),
 (0.002,-0.0134,0.0127,[(-0.0023,676.2,0.9),(0.00045,2361.4,174.9),(0.0015,1427.5,-188.8),(0.0006,2110.1,153.6),(0.0014,3606.8,-57.7),(-0.0017,2540.2,121.7),(-0.00099,6704.8,-22.3),(-0.0006,5480.2,24.5),(0.00096,1651.3,-118.3),(0.0006,6310.8,-4.8),(0.0007,4826.6,36.2)])],
7:[(-0.0009,0.0037,0,[(0.0134,1238.9,-16.4),(-0.00426,3040.9,-25.2),(0.0064,1835.3,36.1),(-0.0153,610.8,-44.2),(-0.0015,2480.5,-69.4)]),
 (-0.0014,0.0026,0,[(0.0111,1242.2,78.3),(-0.0045,3034.96,62.8),(-0.0066,1829.2,-51.5),(-0.0078,640.6,24.2),(-0.0016,2363.4,-141.4)]),
 (0.0006,-0.0002,0,[(-0.0005,1251.1,43.7),(0.0005,622.8,13.7),(0.0003,1824.7,-71.1),(0.0001,2997.1,78.2)])],
8:[(-0.0021,-0.0159,0,[(0.0299,422.3,-17.7),(-0.0049,3035.1,-31.3),(-0.0038,945.3,60.1),(-0.0023,1227,-4.99)]),
 (0.0134,-0.02186,0,[(0.0317,404.3,81.9),(-0.00495,3037.9,57.3),(0.004,993.5,-54.4),(-0.0018,1249.4,79.2)]),
 (-0.0003,0.0005,0,[(0.0005,352.5,-54.99),(0.0001,3027.5,54.2),(-0.0001,1150.3,-88)])],
9:[(0.1832,-0.6718,0.2726,[(-0.1923,175.7,31.8),(0.0122,542.1,189.6),(0.0027,1219.4,178.1),(-0.00496,3035.6,-31.3)]),
 (-0.1122,0.166,-0.0544,[(-0.00496,3035.3,58.7),(0.0961,177.1,-68.8),(-0.0073,630.9,51),(-0.0025,1236.6,78)]),
 (0.00196,-0.0119,0.0111,[(0.0001,3049.3,44.2),(-0.0002,893.9,48.5),(7e-05,1416.5,-25.2)])],
10:[(-0.0426,0.073,-0.029,[(0.0371,372,-331.3),(-0.0049,3049.6,-39.2),(-0.0108,566.2,318.3),(0.0003,1746.5,-238.3)]),
 (-0.0603,0.5002,-0.6126,[(0.049,273.97,89.97),(-0.0049,3030.6,61.3),(0.0027,1075.3,-28.1),(-0.0007,1402.3,20.3)]),
 (0.0145,-0.0928,0.1195,[(0.0117,302.6,-77.3),(0.00198,528.1,48.6),(-0.0002,1000.4,-46.1)])]}

# The fixed-star catalogue: name, right ascension h m s, declination d m s (a
# negative degree makes the whole declination negative), visual magnitude.
STARS = [
    ('Achernar', 1, 37, 42.9, -57, 14, 12, 0.46),
    ('Polaris', 2, 31, 50.5, 89, 15, 51, 2.02),
    ('Zeta Retic.', 3, 17, 46.1, -62, 34, 32, 5.24),
    ('Pleiades', 3, 49, 11.1, 24, 8, 12, 5.09),
    ('Aldebaran', 4, 35, 55.2, 16, 30, 33, 0.85),
    ('Capella', 5, 16, 41.3, 45, 59, 53, 0.08),
    ('Rigel', 5, 14, 32.2, -8, 12, 6, 0.12),
    ('Bellatrix', 5, 25, 7.8, 6, 20, 59, 1.64),
    ('Alnath', 5, 26, 17.5, 28, 36, 27, 1.65),
    ('Orion', 5, 36, 12.7, -1, 12, 7, 1.7),
    ('Betelgeuse', 5, 55, 10.3, 7, 24, 25, 0.5),
    ('Menkalinan', 5, 59, 31.7, 44, 56, 51, 1.9),
    ('Murzim', 6, 22, 41.9, -17, 57, 22, 1.98),
    ('Canopus', 6, 23, 57.2, -52, 41, 44, -0.72),
    ('Alhena', 6, 37, 42.7, 16, 23, 57, 1.93),
    ('Sirius', 6, 45, 8.9, -16, 42, 58, -1.46),
    ('Adara', 6, 58, 37.5, -28, 58, 20, 1.5),
    ('Wezen', 7, 8, 23.4, -26, 23, 35, 1.84),
    ('Castor', 7, 34, 35.9, 31, 53, 18, 1.59),
    ('Procyon', 7, 39, 18.1, 5, 13, 30, 0.38),
    ('Pollux', 7, 45, 18.9, 28, 1, 34, 1.14),
    ('Suhail', 8, 9, 31.9, -47, 20, 12, 1.78),
    ('Avior', 8, 22, 30.8, -59, 30, 34, 1.86),
    ('Miaplacidus', 9, 13, 12.1, -69, 43, 2, 1.68),
    ('Alphard', 9, 27, 35.2, -8, 39, 31, 1.98),
    ('Regulus', 10, 8, 22.3, 11, 58, 2, 1.35),
    ('Dubhe', 11, 3, 43.6, 61, 45, 3, 1.79),
    ('Acrux', 12, 26, 35.9, -63, 5, 56, 1.58),
    ('Gacrux', 12, 31, 9.9, -57, 6, 47, 1.63),
    ('Becrux', 12, 47, 43.3, -59, 41, 19, 1.25),
    ('Alioth', 12, 54, 1.7, 55, 57, 35, 1.77),
    ('Spica', 13, 25, 11.5, -11, 9, 41, 0.98),
    ('Alkaid', 13, 47, 32.3, 49, 18, 48, 1.86),
    ('Agena', 14, 3, 49.4, -60, 22, 22, 0.61),
    ('Arcturus', 14, 15, 39.6, 19, 10, 57, -0.04),
    ('Rigel Kent.', 14, 39, 36.2, -60, 50, 7, -0.01),
    ('Antares', 16, 29, 24.4, -26, 25, 55, 0.96),
    ('Shaula', 17, 33, 36.4, -37, 6, 13, 1.63),
    ('Sargas', 17, 37, 19, -42, 59, 52, 1.87),
    ('Kaus Austr.', 18, 24, 10.3, -34, 23, 5, 1.85),
    ('Vega', 18, 36, 56.2, 38, 47, 1, 0.03),
    ('Altair', 19, 50, 46.9, 8, 52, 6, 0.77),
    ('Peacock', 20, 25, 38.8, -56, 44, 7, 1.94),
    ('Deneb', 20, 41, 25.8, 45, 16, 49, 1.25),
    ('Alnair', 22, 8, 13.9, -46, 57, 40, 1.74),
    ('Fomalhaut', 22, 57, 39, -29, 37, 20, 1.16),
    ('Andromeda', 0, 42, 7, 41, 16, 0, 4.61),
]


def text_compare(a, b):
    a = a.encode() + b"\0"
    b = b.encode() + b"\0"
    i = 0
    while a[i] == b[i] and a[i] != 0:
        i += 1
    return a[i] - b[i]


def cast(cfg):
    """Casts one chart; cfg holds the fields of FIELDS in order."""
    (month,day,year,time,dst,zone,lon,lat,system,sidereal,sidoff,centre,rel,tn,ur,stars,ra,prog,sarc,pjd,pdays,harm,onang,flip,dec,nav,geo,chp,night,mask)=cfg
    restricted=[bool(mask>>i&1) if i<40 else False for i in range(88)]
    L=[0.0]*88; B=[0.0]*88; V=[1.0]*88; H=[0]*88; C=[0.0]*13
    SX=[0.0]*41; SY=[0.0]*41; SZ=[0.0]*41
    if abs(zone)==24: zone=d2hm(hm2d(lon)/15)
    outzone=zone
    # prepare
    time=hm2d(time)+hm2d(zone)-hm2d(dst)
    lon=hm2d(lon)
    la=hm2d(lat); la=min(max(la,-89.9999),89.9999); phi=la/DEG
    cdn=daynum(month,day,year)
    J=cdn+time/24
    if prog and not sarc: J=J+(pjd-J)/pdays
    T=(J-2415020.5)/36525
    obl=(23.452294-0.0130125*T)/DEG
    N=nd((933060-6962911*T+7.5*T**2)/3600); L2=(259205536*T+2013816)/3600
    s=(17.23*math.sin(N/DEG)+1.27*math.sin(L2/DEG)-(5025.64+1.11*T)*T-84038.27)/3600
    off=sidoff+(s if sidereal else 0)
    ramc=nd((6.6460656+2400.0513*T+0.0000258*T**2+time)*15-lon)/DEG
    p=HALF_PI-abs(phi)
    if phi<0: p=-p
    v=rotlon(p,ramc+PI,-obl); vertex=nd((v+HALF_PI)*DEG+off)
    if geo: ramc=nd(-lon)/DEG
    def mcof(r):
        m=math.atan(math.tan(r)/math.cos(obl))
        if m<0: m+=PI
        if r>PI: m+=PI
        return nd(m*DEG+off)
    mc=mcof(ramc)
    asc=nd(aov(-math.sin(ramc)*math.cos(obl)-math.tan(phi)*math.sin(obl), math.cos(ramc))*DEG+off)
    # houses
    sysn = system if 0<=system<=14 else 0
    warn=None
    if abs(phi)>1.16159011493689 and sysn in (0,1):
        warn=sysn; phi=1.16159011493689*(1 if phi>0 else -1)
    if adiff(mc,asc)<0: asc=nd(asc+180)
    e=obl; R0=ramc
    def cf(x,y): return nd(aov(x,y)*DEG+off)
    if sysn==0:
        def P(d,f,above):
            R=d/DEG+R0; sg=1 if above else -1; pp=0.0001 if phi==0 else phi
            for _ in range(10):
                X=math.acos(cl(math.tan(pp)*sg*math.sin(R)*math.tan(e)))
                R = R0+PI-X/f if above else R0+X/f
            Lq=math.atan(math.tan(R)/math.cos(e))
            if Lq<0: Lq+=PI
            if math.sin(R)<0: Lq+=PI
            return Lq*DEG
        C[1]=nd(asc-off); C[4]=nd(mc+180-off); C[5]=P(30,3,False)+180; C[6]=P(60,1.5,False)+180; C[2]=P(120,1.5,True); C[3]=P(150,3,True)
        for i in range(1,7): C[i]=nd(C[i]+off); C[i+6]=nd(C[i]+180)
    elif sysn==1:
        A=math.asin(cl(math.sin(R0)*math.tan(phi)*math.tan(e)))
        for i in range(1,13):
            D=nd(60+30*i)
            if D<180: K=1; F=D/90-1
            else: K=-1; F=D/90-3
            R=nd(R0*DEG+D+A*DEG*F)/DEG
            C[i]=cf(math.cos(R)*math.cos(e)-K*math.tan(phi)*math.sin(e), math.sin(R))
    elif sysn==2:
        for i in range(1,13): C[i]=nd(asc+30*(i-1))
    elif sysn==3:
        for i in range(1,13):
            K=(30*i+60.000001)/DEG; D=math.atan(math.tan(K)*math.cos(phi))
            if D<0: D+=PI
            if math.sin(K)<0: D+=PI
            R=R0+D; C[i]=cf(math.cos(R)*math.cos(e)-math.sin(D)*math.tan(phi)*math.sin(e), math.sin(R))
    elif sysn==4:
        for i in range(1,13):
            R=R0+(30*i+60)/DEG; C[i]=cf(math.cos(R)*math.cos(e), math.sin(R))
    elif sysn==5:
        for i in range(1,13):
            D=(30*i+60)/DEG; R=R0+D; C[i]=cf(math.cos(R)*math.cos(e)-math.sin(D)*math.tan(phi)*math.sin(e), math.sin(R))
    elif sysn==6:
        q=asc-mc
        if q<0: q+=360
        q/=3; C[5]=nd(mc+180+q); C[6]=nd(mc+180+2*q)
        q2=nd(mc+180)-asc
        if q2<0: q2+=360
        q2/=3; C[1]=asc; C[2]=nd(asc+q2); C[3]=nd(asc+2*q2); C[4]=nd(asc+3*q2)
        for k in range(1,7): C[k+6]=nd(C[k]+180)
    elif sysn==7:
        for i in range(1,13):
            R=R0+(30*i+60)/DEG; C[i]=cf(math.cos(R), math.sin(R)*math.cos(e))
    elif sysn==8:
        def Q(d,pp):
            OA=nr(d/DEG+R0); X=math.atan(math.tan(pp)/math.cos(OA)); Y=math.atan(math.cos(X)*math.tan(OA)/math.cos(X+e))
            if Y<0: Y+=PI
            if math.sin(OA)<0: Y+=PI
            return Y
        C[4]=nr((mc+180-off)/DEG); t=math.tan(phi); p1=math.atan(t/3); p2=math.atan(t/1.5)
        C[5]=Q(30,p1)+PI; C[6]=Q(60,p2)+PI; C[1]=Q(90,phi); C[2]=Q(120,p2); C[3]=Q(150,p1)
        for k in range(1,7): C[k]=nd(C[k]*DEG+off); C[k+6]=nd(C[k]+180)
    elif sysn==9:
        D=math.asin(math.sin((asc-off)/DEG)*math.sin(e)); A=math.acos(cl(-math.tan(phi)*math.tan(D)))*DEG; Bb=180-A
        r=[R0*DEG-Bb, R0*DEG-2*Bb/3, R0*DEG-Bb/3, R0*DEG, R0*DEG+A/3, R0*DEG+2*A/3]
        for k in range(6): C[7+k]=mcof(nd(r[k])/DEG)
        for k in range(1,7): C[k]=nd(C[k+6]+180)
    elif sysn==10:
        for i in range(1,13): C[i]=nd(mc-270+30*(i-1))
    elif sysn==11:
        q=(adist(mc,asc)-90)/4; C[7]=nd(asc+180); C[10]=mc; C[11]=nd(C[10]+30+q); C[12]=nd(C[11]+30+2*q); C[9]=nd(C[10]-30+q); C[8]=nd(C[9]-30+2*q)
        for k in range(1,7): C[k]=nd(C[k+6]-180)
    elif sysn==12:
        for i in range(1,13): C[i]=nd(30*(int(asc)//30)+30*(i-1))
    elif sysn==13:
        for i in range(1,13): C[i]=nd(asc-15+30*(i-1))
    elif sysn==14:
        for i in range(1,13): C[i]=30.0*(i-1)
    # planets
    def ev(q0,q1,q2): return (q0+q1*T+q2*T*T)/DEG
    def o2e(w,node,inc,x,y):
        pp,r=r2p(x,y); x,y=p2r(pp+w,r)
        pp,r=r2p(y,0); y,z=p2r(pp+inc,r)
        pp,r=r2p(x,y); pp+=node
        if pp<0: pp+=TWO_PI
        x,y=p2r(pp,r); return x,y,z
    def r2e(i,corr):
        pp,r=r2p(SX[i],SY[i]); L[i]=nd(pp*DEG-corr+off)
        q,_=r2p(r,SZ[i])
        if centre==1 and i==1: q=0
        b=q*DEG
        while b>90: b-=180
        while b<-90: b+=180
        B[i]=b
    objs=[1]+list(range(3,16))+(list(range(33,41)) if ur else [])
    VX=[0.0]*41; VY=[0.0]*41
    for i in objs:
        if restricted[i] and i!=1: continue
        rec=0 if i==1 else (i-2 if i<=15 else i-19)
        q=ELEM[rec]
        M=nr(ev(q[0],q[1],q[2])); ec=q[3]+q[4]*T+q[5]*T*T; a=q[6]
        E=M
        for _ in range(5): E=M+ec*math.sin(E)
        n=0.01720209/(a**1.5*(1-ec*math.cos(E)))
        w=ev(q[7],q[8],q[9]); node=ev(q[10],q[11],q[12]); inc=ev(q[13],q[14],q[15])
        vx=-a*n*math.sin(E); vy=a*n*math.sqrt(1-ec*ec)*math.cos(E)
        vx,vy,_=o2e(w,node,inc,vx,vy); VX[i]=vx; VY[i]=vy
        x=a*(math.cos(E)-ec); y=a*math.sqrt(1-ec*ec)*math.sin(E)
        x,y,z=o2e(w,node,inc,x,y)
        if 6<=i<=10:
            for k,(p0,p1,p2,terms) in enumerate(PERT[i]):
                val=p0+p1*T+p2*T*T
                for (A_,B_,G_) in terms: val+=A_*math.cos((B_*T+G_)/DEG)
                if k==0: y+=val
                elif k==1: x+=val
                else: z+=val
        V[i]=(x*vy-y*vx)/(x*x+y*y) if x*x+y*y>0 else 0.0
        SX[i]=x; SY[i]=y; SZ[i]=z; r2e(i,0)
    SX[0],SY[0],SZ[0]=SX[1],SY[1],SZ[1]; L[0]=L[1]; B[0]=B[1]; V[0]=V[1]; VX[0]=VX[1]; VY[0]=VY[1]
    SX[1]=SY[1]=SZ[1]=0; L[1]=B[1]=0; VX[1]=VY[1]=0
    Z=centre
    if Z==1:
        if rel:
            for i in range(41): V[i]=PI/180
    else:
        h=V[:41]
        cx,cy,cz=SX[Z],SY[Z],SZ[Z]
        for i in range(41):
            if i==2 or i==Z: continue
            SX[i]-=cx; SY[i]-=cy; SZ[i]-=cz
        for i in [0]+objs:
            if i==Z or (i>1 and restricted[i]): continue
            x,y,z=SX[i],SY[i],SZ[i]
            V[i]=((VY[i]-VY[Z])*x-(VX[i]-VX[Z])*y)/(x*x+y*y) if x*x+y*y>0 else 0.0
            corr=0
            if Z==0: corr=math.sqrt(x*x+y*y+z*z)*0.0057756*V[i]*DEG
            r2e(i,corr)
            if rel: V[i]=V[i]/h[i]/DEG if h[i]!=0 else 0.0
        SX[Z]=SY[Z]=SZ[Z]=0
    # moon
    if not (restricted[2] and restricted[16] and restricted[17] and restricted[18]):
        Lm=973563+1732564379*T-4*T*T; Gs=1012395+6189*T; Nn=933060-6962911*T+7.5*T*T; Pp=1203586+14648523*T-37*T*T; Dd=1262655+1602961611*T-5*T*T
        l=(Lm-Pp)/3600; m=(Lm-Dd-Gs)/3600; F=(Lm-Nn)/3600; d=Dd/3600
        S=lambda x: math.sin(x/DEG)
        ls=(22639.6*S(l)-4586.4*S(l-2*d)+2369.9*S(2*d)+769*S(2*l)-669*S(m)-411.6*S(2*F)-212*S(2*l-2*d)-206*S(l+m-2*d)
            +192*S(l+2*d)-165*S(m-2*d)+148*S(l-m)-125*S(d)-110*S(l+m)-55*S(2*F-2*d)-45*S(2*F+l)+40*S(l-2*F))
        L[2]=nd((Lm+ls)/3600+off)
        bs=(18461.5*S(F)+1010*S(l+F)-999*S(F-l)-624*S(F-2*d)+199*S(F+2*d-l)-167*S(l+F-2*d)+117*S(F+2*d)+62*S(2*l+F)
            -33*S(F-2*d-l)-32*S(F-2*l)-30*S(m+F-2*d))
        B[2]=math.fmod(bs/3600,360)
        nn=Nn
        if tn: nn+=5392*S(2*F-2*d)-541*S(m)-442*S(2*d)+423*S(2*F)-291*S(2*l-2*F)
        L[16]=nd(nn/3600+off); B[16]=0
        V[16]=-1.0
    L[17]=nd(L[16]+180); V[16]=V[17]=-0.0009250245035569946; V[2]=0.2181661564992912
    def house_of(x):
        x=nd(x+1/7200)
        for i in range(1,12):
            a=C[i]; b=C[wrap(i+1)]
            if a<=b:
                if a<=x<b: return i
            elif x>=a or x<b: return i
        return 12
    dd=L[2]-L[1]
    nightc = night==-1 or (night==0 and house_of(L[1])<=6)
    if nightc: dd=-dd
    L[18]=nd(asc+dd); L[19]=vertex
    L[20]=nd(aov(-math.sin(ramc)*math.cos(obl), math.cos(ramc))*DEG+off)
    for i in range(1,13): L[20+i]=C[i]
    if not chp:
        L[21]=asc; L[30]=mc; L[27]=nd(asc+180); L[24]=nd(mc+180)
    for i in range(18,33): V[i]=6.283185307179586
    order=list(range(48))
    if stars!=0:
        adj=0 if sidereal else -s
        for k in range(1,48):
            o=40+k; name,h_,m_,s_,d_,dm,ds,mag=STARS[k-1]
            rac=h_*360/24+m_*15/60+s_*0.25/60
            if d_<0: dm=-dm; ds=-ds
            de=d_+dm/60+ds/3600
            lo,bb=rotc(rac/DEG,de/DEG,-0.4092062118580066)
            L[o]=nd(lo*DEG-24.736467+adj); B[o]=bb*DEG; V[o]=6.616316861137879e-07
        if stars>1:
            def after(a,b):
                if stars==ord('n'): return text_compare(STARS[a-1][0],STARS[b-1][0])>0
                if stars==ord('b'): return STARS[a-1][7]>STARS[b-1][7]
                if stars==ord('z'): return L[40+a]>L[40+b]
                if stars==ord('l'): return B[40+a]<B[40+b]
                return False
            for i in range(2,48):
                j=i
                while j>1 and after(order[j-1],order[j]):
                    order[j-1],order[j]=order[j],order[j-1]; j-=1
    if ra:
        for i in range(88):
            if restricted[i]: continue
            l_=(L[i]-off+sidoff)/DEG; b_=B[i]/DEG
            l_,b_=rotc(l_,b_,0.4092062118580066); L[i]=l_*DEG; B[i]=b_*DEG
    if prog and sarc:
        arc=(pjd-cdn)/pdays
        for i in range(88): L[i]=nd(L[i]+arc)
        for i in range(1,13): C[i]=nd(C[i]+arc)
    if harm>1:
        for i in range(88): L[i]=nd(harm*L[i])
    if onang:
        dd = L[onang]-asc if onang>0 else L[-onang]-mc
        for i in range(1,13): C[i]=nd(C[i]+dd)
    for i in range(88): H[i]=house_of(L[i])
    def flipf(x,hh):
        a=C[hh]; b=C[wrap(hh+1)]
        if nd(b-a)>180: f=nd(x-a)/nd(b-a)
        else: f=adist(a,x)/adist(a,b) if adist(a,b)>0 else 0.0
        if f>1: f=0.0
        r=f*30+30*(hh-1)
        return nd(r)
    if flip:
        for i in range(88):
            hh=H[i]; H[i]=int(L[i])//30+1
            L[i]=flipf(L[i],hh)
        newc=C[:]
        for i in range(1,13):
            pt=30*(i-1); hh=house_of(pt)
            newc[i]=flipf(pt,hh)
        C[:]=newc
    def sgnd(x):
        sg=int(x)//30+1; return sg, x-30*(sg-1)
    if dec:
        for i in range(88):
            sg,dg=sgnd(L[i]); k=math.floor(dg/10); s2=wrap(sg+4*k); L[i]=30*(s2-1)+3*(dg-10*k)
        for i in range(88): H[i]=house_of(L[i])
    if nav:
        for i in range(88):
            sg,dg=sgnd(L[i]); e_=((sg-1)&3)^(((sg-1)&1)*2); k=int(dg*0.3); s2=wrap(k+3*e_+1); L[i]=30*(s2-1)+dg
        for i in range(88): H[i]=house_of(L[i])
    return dict(T=T,asc=asc,mc=mc,ramc=ramc,obl=obl,off=off,zone=outzone,L=L,B=B,V=V,H=H,C=C,order=order)



# The fields of a settings line, in order, and their types.
FIELDS = [
    ("month", int), ("day", int), ("year", int), ("time", float), ("daylight", float), ("zone", float),
    ("longitude", float), ("latitude", float), ("house_system", int), ("sidereal", int),
    ("sidereal_offset", float), ("center_object", int), ("listing_relative_speed", int), ("true_node", int),
    ("include_uranians", int), ("include_stars", int), ("right_ascension", int), ("progress", int),
    ("solar_arc", int), ("progression_jd", float), ("progression_days", float), ("harmonic", int),
    ("object_on_angle", int), ("flip_houses", int), ("decan", int), ("navamsa", int), ("geodetic_houses", int),
    ("cusps_as_house_positions", int), ("night_parts_mode", int), ("restricted_mask", int),
]

# Charts chosen to reach every step: each house system, each centre kind,
# both node kinds, the star orders, far dates (where the mean anomalies are
# reduced over thousands of turns), the polar circle, local mean time, the
# progressions and every display transform. Times and zones H.MM, places D.MM
# (west and north positive); the mask restricts objects by bit number.
N, B, Z, L = ord("n"), ord("b"), ord("z"), ord("l")
CASES = [
    # m  d  year   time  dst zone    lon      lat   sys sid soff ctr rel tn ur stars ra pr sa  pjd        pdays  harm ang fl dc nv geo chp ngt mask
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 1, 0, 0, 0, 0, 0, 1, N, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 21, 1850, 6.15, 0, -10, -151.12, -33.52, 3, 0, 0, 0, 0, 1, 0, B, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (11, 30, 2150, 23.45, 1, 3, 24.56, 60.10, 5, 1, 0, 0, 0, 0, 0, L, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (6, 21, 1975, 0.05, 0, -1, -13.25, 52.31, 8, 0, 1.5, 0, 0, 0, 0, Z, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (1, 1, 2000, 12.00, 0, 0, 0.00, 0.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (9, 23, 1919, 4.44, 0, -2, -30.00, -23.27, 9, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (7, 4, 578, 12.00, 0, 0, -0.10, 51.29, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 10, -2500, 3.00, 0, 0, -30.00, 30.00, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (12, 24, 3500, 22.22, 0, -9, -139.40, 35.41, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (5, 5, 1960, 10.10, 0, 24, -18.57, 69.40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (5, 5, 1960, 10.10, 0, 24, -18.57, -69.40, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 11, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 12, 0, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 1 << 9 | 1 << 13),
    (4, 13, 2029, 21.46, 0, 0, 0.00, 40.00, 10, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 13, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2458850.25, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2458850.25, 365.25, 7, -2, 0, 0, 0, 0, 0, 0, 0),
    (10, 15, 1582, 0.00, 0, -1, -12.29, 41.54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 3, 1, 0, 0, 0, 0, -1, 0),
    (10, 4, 1582, 23.59, 0, -1, -12.29, 41.54, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 0, 1, 0, 0, 0, 1, 0),
    (1, 31, 1066, 9.00, 0, 0, 1.05, 50.55, 14, 1, 0, 0, 0, 0, 0, Z, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 1, 0, 0, 0, 0),
    (3, 1, 1900, 0.00, 0, 0, 77.02, 38.53, 4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 1, 1, 0, 0),
    (6, 30, 2200, 15.30, 1, 5, 74.00, 40.43, 0, 0, 0, 0, 0, 0, 1, B, 1, 0, 0, 0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, 1 << 19),
    (2, 29, 1800, 6.00, 0, 0, 0.00, -89.59, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 365.25, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (8, 1, 1995, 18.30, 0, 5, 122.20, 47.36, 2, 1, -30, 0, 1, 0, 1, 0, 0, 0, 0, 0, 365.25, 30000, 0, 0, 0, 0, 0, 0, 0, 1 << 2 | 1 << 16 | 1 << 17 | 1 << 18),
]


def fmt(x):
    return repr(float(x))


def write_fixture(cases, out):
    out.write("# Casts by tools/reference/independent_cast.py: a settings line, then the\n"
              "# single values, the cusps 1..12, each object's longitude, latitude,\n"
              "# velocity and house, and the star order.\n")
    for cfg in cases:
        r = cast(list(cfg))
        out.write("chart " + " ".join(str(v) for v in cfg) + "\n")
        out.write("values " + " ".join(fmt(r[k]) for k in ("T", "asc", "mc", "ramc", "obl", "off", "zone")) + "\n")
        out.write("cusps " + " ".join(fmt(r["C"][i]) for i in range(1, 13)) + "\n")
        for i in range(88):
            out.write("object %d %s %s %s %d\n" % (i, fmt(r["L"][i]), fmt(r["B"][i]), fmt(r["V"][i]), r["H"][i]))
        out.write("order " + " ".join(str(k) for k in r["order"][1:]) + "\n")
        out.write("end\n")


def read_cases(path):
    cases = []
    for line in open(path):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        cases.append([kind(word) for (name, kind), word in zip(FIELDS, words)])
    return cases


if __name__ == "__main__":
    write_fixture(read_cases(sys.argv[1]) if len(sys.argv) > 1 else CASES, sys.stdout)
