10 bload "c",&h100
20 list 10-20
30 list 10-20
40 files
50 merge "m"
60 wait &h10,1
70 if a>1 and b<2 then 2290 else 2830
80 field #1,10 as a$
90 talk "f1kon'nitiwa."
100 open "f" for input as #1
110 bgm 1
120 for i=1 to n step 2:s=s+a(i):next i
130 exec &h100
140 z=abs(sin(a)*cos(b))
150 bgm 1
160 key 1,"list"
170 clear 300
180 def fn f(x)=x*2
190 files
200 width 40,20
210 pset (a,b),3
220 def fn f(x)=x*2
230 talk "f1kon'nitiwa."
240 width 40,20
250 play "cdefgab"
260 kill "x"
270 kill "x"
280 csave "b"
290 print #-1,a
300 play "cdefgab"
310 bload "c",&h100
320 print a;b$,tab(3);spc(2)
330 print a;b$,tab(3);spc(2)
340 kill "x"
350 color 1,2,3
360 out &h10,1
370 delete 10-20
380 if x$="y" then k=k+1:goto 540
390 locate 1,2
400 input "q";a,b$
410 pset (a,b),3
420 z=abs(sin(a)*cos(b))
430 get #1,2
440 sound 1,2
450 if a>1 and b<2 then 170 else 240
460 wait &h10,1
470 pset (a,b),3
480 open "f" for input as #1
490 list 10-20
500 console 0,24,0
510 read a,b$,c(1)
520 wait &h10,1
530 for i=1 to n step 2:s=s+a(i):next i
540 kill "x"
550 out &h10,1
560 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
570 print a;b$,tab(3);spc(2)
580 z=abs(sin(a)*cos(b))
590 list 10-20
600 play "cdefgab"
610 cls:end
620 exec &h100
630 color 1,2,3
640 sound 1,2
650 dim a(10),b$(3,3)
660 palet 1,2
670 list 10-20
680 name "a" as "b"
690 print a;b$,tab(3);spc(2)
700 merge "m"
710 color 1,2,3
720 merge "m"
730 input #-1,a$
740 console 0,24,0
750 on error goto 1790
760 list 10-20
770 print a;b$,tab(3);spc(2)
780 gosub 170:return
790 pset (a,b),3
800 open "f" for input as #1
810 key 1,"list"
820 bgm 1
830 locate 1,2
840 let a=b*2+c/3-int(d)
850 csave "b"
860 for i=1 to n step 2:s=s+a(i):next i
870 cls:end
880 sound 1,2
890 kill "x"
900 paint (10,10),1,2
910 z=abs(sin(a)*cos(b))
920 data 1,2,"ab",&hff,-3
930 print #-1,a
940 auto 100,10
950 delete 10-20
960 on error goto 1620
970 bgm 1
980 z=abs(sin(a)*cos(b))
990 gosub 2010:return
1000 resume next
1010 on k+1 gosub 1980,1760,1340
1020 poke &hfa00,peek(&hfa01)
1030 print a;b$,tab(3);spc(2)
1040 z=abs(sin(a)*cos(b))
1050 merge "m"
1060 let a=b*2+c/3-int(d)
1070 color 1,2,3
1080 field #1,10 as a$
1090 clear 300
1100 print #-1,a
1110 pset (a,b),3
1120 talk "f1kon'nitiwa."
1130 clear 300
1140 out &h10,1
1150 list 10-20
1160 open "f" for input as #1
1170 csave "b"
1180 renum 100,10,10
1190 screen 2,2,2
1200 csave "b"
1210 on error goto 2010
1220 if x$="y" then k=k+1:goto 2370
1230 field #1,10 as a$
1240 auto 100,10
1250 rem a remark:goto 9
1260 auto 100,10
1270 files
1280 get #1,2
1290 print a;b$,tab(3);spc(2)
1300 delete 10-20
1310 let a=b*2+c/3-int(d)
1320 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1330 color 1,2,3
1340 merge "m"
1350 csave "b"
1360 bgm 1
1370 for i=1 to n step 2:s=s+a(i):next i
1380 paint (10,10),1,2
1390 csave "b"
1400 restore 2510:run 1050
1410 print #-1,a
1420 play "cdefgab"
1430 print #-1,a
1440 def fn f(x)=x*2
1450 if x$="y" then k=k+1:goto 2600
1460 ' note
1470 if a>1 and b<2 then 100 else 2380
1480 cls:end
1490 color 1,2,3
1500 get #1,2
1510 name "a" as "b"
1520 circle (100,100),50,1
1530 print #-1,a
1540 gosub 230:return
1550 play "o4t120l8v15c+d-e#"
1560 read a,b$,c(1)
1570 wait &h10,1
1580 csave "b"
1590 console 0,24,0
1600 renum 100,10,10
1610 circle (100,100),50,1
1620 lset a$=b$
1630 ' note
1640 csave "b"
1650 locate 1,2
1660 poke &hfa00,peek(&hfa01)
1670 lset a$=b$
1680 name "a" as "b"
1690 files
1700 bgm 1
1710 screen 2,2,2
1720 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1730 locate 1,2
1740 print a;b$,tab(3);spc(2)
1750 ' note
1760 dim a(10),b$(3,3)
1770 field #1,10 as a$
1780 key 1,"list"
1790 restore 330:run 2940
1800 play "cdefgab"
1810 locate 1,2
1820 get #1,2
1830 csave "b"
1840 exec &h100
1850 on error goto 140
1860 name "a" as "b"
1870 poke &hfa00,peek(&hfa01)
1880 bload "c",&h100
1890 play "cdefgab"
1900 lset a$=b$
1910 merge "m"
1920 for i=1 to n step 2:s=s+a(i):next i
1930 locate 1,2
1940 paint (10,10),1,2
1950 csave "b"
1960 exec &h100
1970 let a=b*2+c/3-int(d)
1980 palet 1,2
1990 gosub 2870:return
2000 clear 300
2010 kill "x"
2020 z=abs(sin(a)*cos(b))
2030 locate 1,2
2040 paint (10,10),1,2
2050 delete 10-20
2060 color 1,2,3
2070 cls:end
2080 on k+1 gosub 1500,1700,1440
2090 clear 300
2100 exec &h100
2110 print #-1,a
2120 if a>1 and b<2 then 1630 else 1890
2130 roll 1
2140 bsave "d",&h100,&h200
2150 poke &hfa00,peek(&hfa01)
2160 bgm 1
2170 palet 1,2
2180 def fn f(x)=x*2
2190 poke &hfa00,peek(&hfa01)
2200 input #-1,a$
2210 clear 300
2220 color 1,2,3
2230 poke &hfa00,peek(&hfa01)
2240 field #1,10 as a$
2250 read a,b$,c(1)
2260 play "o4t120l8v15c+d-e#"
2270 cload "a"
2280 circle (100,100),50,1
2290 play "o4t120l8v15c+d-e#"
2300 ' note
2310 merge "m"
2320 list 10-20
2330 cls:end
2340 for i=1 to n step 2:s=s+a(i):next i
2350 if x$="y" then k=k+1:goto 2560
2360 circle (100,100),50,1
2370 input #-1,a$
2380 get #1,2
2390 bload "c",&h100
2400 clear 300
2410 play "cdefgab"
2420 auto 100,10
2430 on k+1 gosub 2740,90,2050
2440 def fn f(x)=x*2
2450 locate 1,2
2460 let a=b*2+c/3-int(d)
2470 on error goto 860
2480 let a=b*2+c/3-int(d)
2490 kill "x"
2500 delete 10-20
2510 csave "b"
2520 screen 2,2,2
2530 locate 1,2
2540 read a,b$,c(1)
2550 rem a remark:goto 9
2560 key 1,"list"
2570 on error goto 2700
2580 files
2590 color 1,2,3
2600 gosub 1750:return
2610 circle (100,100),50,1
2620 exec &h100
2630 roll 1
2640 talk "f1kon'nitiwa."
2650 z=abs(sin(a)*cos(b))
2660 if a>1 and b<2 then 1100 else 70
2670 circle (100,100),50,1
2680 print a;b$,tab(3);spc(2)
2690 play "cdefgab"
2700 on error goto 2290
2710 play "o4t120l8v15c+d-e#"
2720 line (0,0)-(10,10),1,bf
2730 clear 300
2740 locate 1,2
2750 wait &h10,1
2760 paint (10,10),1,2
2770 let a=b*2+c/3-int(d)
2780 color 1,2,3
2790 auto 100,10
2800 open "f" for input as #1
2810 screen 2,2,2
2820 locate 1,2
2830 sound 1,2
2840 print a;b$,tab(3);spc(2)
2850 play "o4t120l8v15c+d-e#"
2860 talk "f1kon'nitiwa."
2870 poke &hfa00,peek(&hfa01)
2880 bload "c",&h100
2890 def fn f(x)=x*2
2900 get #1,2
2910 print #-1,a
2920 name "a" as "b"
2930 bgm 1
2940 on k+1 gosub 730,540,2730
2950 list 10-20
2960 bload "c",&h100
2970 palet 1,2
2980 rem a remark:goto 9
2990 data 1,2,"ab",&hff,-3
3000 circle (100,100),50,1
