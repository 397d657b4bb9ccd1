# Works out the expected listings of listing_test.cpp from the row formats,
# independently of the program: python3 listing_model.py default > listing_default.txt
import sys, math
import math
names = ["Earth","Sun","Moon","Mercury","Venus","Mars","Jupiter","Saturn","Uranus","Neptune","Pluto","Chiron","Ceres","Pallas","Juno","Vesta","Node","Lilith","Fortune","Vertex","East Point"]
names += ["Ascendant","2nd Cusp","3rd Cusp","Nadir","5th Cusp","6th Cusp","Descendant","8th Cusp","9th Cusp","Midheaven","11th Cusp","12th Cusp","Cupido","Hades","Zeus","Kronos","Apollon","Admetos","Vulkanus","Poseidon"]
signs=["","Aries","Taurus","Gemini","Cancer","Leo","Virgo","Libra","Scorpio","Sagittarius","Capricorn","Aquarius","Pisces"]
rulers=[0,5,4,3,7,1,9,10,11,12,8,12,2,6,7,8,11,8,12,7,1,1,2,3,4,5,6,7,8,9,10,11,12,7,8,5,10,9,6,1,9]
co=[0,0,0,6,2,8,12,11,0,0,0]+[0]*30
exalt=[0,1,2,11,12,10,4,7,8,9,6,4,4,10,5,11,6,12,9,12,10,5,6,7,8,9,10,11,12,1,2,3,4,3,6,1,9,11,8,5,12]
suffix=["","st","nd","rd"]+["th"]*9
def wrap(n):
    while n>12:n-=12
    while n<=0:n+=12
    return n
def dignity(o,s):
    if o>40: return ' '
    if rulers[o]==s or co[o]==s: return 'R'
    opp=wrap(s+6)
    if rulers[o]==opp or co[o]==opp: return 'F'
    if exalt[o]==s: return 'e'
    if exalt[o]==opp: return 'd'
    return '-'
def norm(x):
    if x>=360: x-=360
    elif x<0: x+=360
    if not (0<=x<360): x=x-360*math.floor(x/360)
    return x
def fpos(deg,sec=False):
    d=norm(deg+(1/7200 if sec else 1/120))
    w=int(d); s=w//30; dg=w-30*s; fr=d-math.floor(d); mi=int(fr*60)
    r="%2d%s%02d"%(dg,signs[s+1][:3],mi)
    if sec:
        m=fr*60; r+="'%02d\""%int((m-math.floor(m))*60)
    return r
def fsd(x,sec=False):
    neg=x<0; v=abs(x)+(1/7200 if sec else 1/120)
    dg=int(v); fr=v-dg; mi=int(fr*60)
    r="%s%2d:%02d'"%('-' if neg else '+',dg,mi)
    if sec:
        m=fr*60; r+="%02d\""%int((m-math.floor(m))*60)
    return r
import sys
def fixture():
    lon=[norm(i*23.7+0.4) for i in range(88)]
    lat=[(i-10)*0.37 for i in range(88)]
    vel=[((i%3)-1)*0.01+0.002*i for i in range(88)]
    vel[5]=0.2
    house=[i%12+1 for i in range(88)]
    cusp=[0]+[30*(c-1)+5.5 for c in range(1,13)]
    return lon,lat,vel,house,cusp
def listing(restricted, center, wide=False, ephem=False, header=True):
    lon,lat,vel,house,cusp=fixture()
    out=[]
    left=lambda o: restricted[o] or o==center
    # summary
    tot=yang=north=htot=east=upper=0
    em=[[0]*3 for _ in range(4)]; ec=[0]*4; mc=[0]*3
    for i in range(88):
        if left(i): continue
        s=int(lon[i])//30+1
        tot+=1; em[(s-1)%4][(s-1)%3]+=1; ec[(s-1)%4]+=1; mc[(s-1)%3]+=1
        if s%2==1: yang+=1
        if s<=6: north+=1
        if 21<=i<=32: continue
        h=house[i]; htot+=1
        if h>6: upper+=1
        if h<=3 or h>9: east+=1
    def obj(j):
        r="%-4.4s: "%names[j][:4]
        r+=fpos(lon[j],wide)
        r+=" %s "%('R' if vel[j]<0 else ' ')
        if j<=17 or j>32: r+=fsd(lat[j],wide)
        else: r+="_"*(10 if wide else 7)
        s=int(lon[j])//30+1
        r+="    " if 21<=j<=32 else " (%s)"%dignity(j,s)
        h=house[j]
        r+=" [%2d%s house] "%(h,suffix[h])
        r+="    " if 21<=j<=32 else "[%s] "%dignity(j,h)
        if ((not ephem) and j in (2,16,17)) or 18<=j<=32:
            r+="_"*(10 if wide else 6)
        else:
            v=abs(vel[j])*57.29577951308232
            r+=('-' if vel[j]<0 else '+')
            if wide: r+=("%9.7f" if v<10 else "%9.6f")%v
            else: r+=("%5.3f" if v<10 else "%5.2f")%v
        return r
    if wide:
        out.append("Body  Location   Ret. Latitude Rul.      House  Rul. Velocity\n")
    else:
        out.append("Body  Locat. Ret. Lati. Rul.      House  Rul. Veloc.    Placidus Houses.\n")
    if not wide:
        j=0
        for i in range(1,41):
            if 21<=i<=32: j+=1; continue
            if i>=33 and left(i): j+=1; continue
            if i<=20:
                while j<=20 and left(j): j+=1
            else: j=i
            r = " "*51 if (i<=20 and j>20) else obj(j)
            if 1<=i<=12: r+="  -  "+"House cusp %2d: "%i+fpos(cusp[i])
            elif i==14: r+="     Car Fix Mut TOT"
            elif 15<=i<=18:
                e=i-15; r+="  %s%3d %3d %3d %3d"%(["Fire","Earth","Air","Water"][e][:3],em[e][0],em[e][1],em[e][2],ec[e])
            elif i==19: r+="  TOT %2d %3d %3d %3d"%(mc[0],mc[1],mc[2],tot)
            elif i==20: r+=" "*23
            elif i>=33: r+="  Uranian #%d"%(i-32)
            r+={14:"   +:%2d"%yang,15:"   -:%2d"%(tot-yang),16:"   M:%2d"%upper,17:"   N:%2d"%(htot-upper),18:"   A:%2d"%east,19:"   D:%2d"%(htot-east),20:"<:%2d"%north}.get(i,"")
            out.append(r+"\n"); j+=1
    else:
        for i in range(0,41):
            if left(i): continue
            s=int(lon[i])//30+1; d=lon[i]-30*(s-1); k=int(math.floor(d/10)); ns=wrap(s+4*k)
            dec=30*(ns-1)+3*(d-10*k)
            out.append(obj(i)+" Decan: "+fpos(dec)+"\n")
    return "".join(out)
if __name__=="__main__":
    mode=sys.argv[1]
    r=[False]*88
    for i in range(21,88): r[i]=True
    if mode=="default": print(listing(r,0),end="")
    elif mode=="helio_restricted":
        r[3]=r[9]=r[12]=True
        for i in range(33,41): r[i]=False
        print(listing(r,1),end="")
    elif mode=="wide":
        for i in (21,24,30): r[i]=False
        print(listing(r,0,wide=True,ephem=True),end="")
stars=["Achernar","Polaris","Zeta Retic.","Pleiades","Aldebaran","Capella","Rigel","Bellatrix","Alnath","Orion","Betelgeuse","Menkalinan","Murzim","Canopus","Alhena","Sirius","Adara","Wezen","Castor","Procyon","Pollux","Suhail","Avior","Miaplacidus","Alphard","Regulus","Dubhe","Acrux","Gacrux","Becrux","Alioth","Spica","Alkaid","Agena","Arcturus","Rigel Kent.","Antares","Shaula","Sargas","Kaus Austr.","Vega","Altair","Peacock","Deneb","Alnair","Fomalhaut","Andromeda"]
mags=[0.46,2.02,5.24,5.09,0.85,0.08,0.12,1.64,1.65,1.7,0.5,1.9,1.98,-0.72,1.93,-1.46,1.5,1.84,1.59,0.38,1.14,1.78,1.86,1.68,1.98,1.35,1.79,1.58,1.63,1.25,1.77,0.98,1.86,0.61,-0.04,-0.01,0.96,1.63,1.87,1.85,0.03,0.77,1.94,1.25,1.74,1.16,4.61]
def star_rows(restricted, order, wide):
    lon,lat,vel,house,cusp=fixture()
    out=""
    for k in range(1,48):
        o=40+order[k]
        if restricted[o]: continue
        h=house[o]
        out+="%-4.4s: "%stars[o-41][:4]+fpos(lon[o],wide)+"   "+fsd(lat[o],wide)+"     [%2d%s house]"%(h,suffix[h])
        out+="     ______%s Star #%2d: %5.2f\n"%("____" if wide else " ",k,mags[o-41])
    return out
if __name__=="__main__" and sys.argv[1]=="stars":
    r=[False]*88
    for i in range(21,41): r[i]=True
    for i in range(50,86): r[i]=True
    order=[0]+[48-k for k in range(1,48)]
    print(listing(r,0),end="")
    print(star_rows(r,order,False),end="")
