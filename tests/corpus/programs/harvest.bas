10 a=1
20 a=
30 a=b c
40 a=b=c
50 a=1)
60 )
70 x=+a
80 x=(a
90 x=a$
100 a = 1 : b = 2 ) : c = 3
110 )
120 a=1:b=2
130 a=1'x=2
140 a=1:
150 a=1+
160 a=b*
170 a=1:b=c and
180 a(i)=1
190 a (i, j+1) = 2
200 a b c=1
210 abcdef=1
220 a
230 a(1
240 a=1`
250 a=1	+	2
260 a=len("a:b")
270 a=len("it's"):b=1
280 a=1 "x  y"
290 "X  Y"
300 a=":"
310 a$="x"
320 a$=b$+c$+"d"
330 a$(i)=b$
340 a$=1
350 a$=
360 a$=b$+
370 a$=b$+1
380 abcde$="x"
390 let a=1
400 let a$="x"
410 let a=
420 letter=1
430 let
440 let$="x"
450 let a$=1
460 for i=1 to 10 step 2
470 for i = a to b step c
480 for i=1 to 9 step -1:next i
490 for i=1 to n'loop
500 for i=1) to 2)
510 )
520 )
530 for i=1 to
540 for i=total to 5
550 for i=1` to 2
560 `
570 for i=len("to") to len("a:step")
580 for i=1
590 for i
600 for
610 for a$=1 to 2
620 for a(1)=1 to 2
630 for i=1 to 9 step
640 for i=1 to 9 step 1+
650 for i=1+ to 9
660 format=1
670 next
680 next i
690 next i,j
700 next i ,	j , k
710 next i,
720 next a$
730 a=1
740 b=)
750 for i=1 to )
760 16進数エラー[
770 10進数エラー[
780 TALK文エラー[
790 data
800 data ,,,
810 data 1,,2
820 data "a,b",c
830 data "abc
840 data 1:print
850 data ab'cd
860 data a b , " c " , d
870 datax=1
880 data "x"y
890 data ab"c
900 data 1,"x" "y"
910 data 1 2
920 data 1 a
930 A
940 data - 1 2 , 7
950 data 1 g
960 G
970 data "  1 g "
980 G 
990 data "  12","1 2 "
1000 data "a,b",c
1010 data zz,1,"yy",,ff
1020 data "abg
1030 data gg:data hh
1040 data ab'gg
1050 data 1f
1060 F
1070 data "f2 ka ",f2 ka
1080 data ""
1090 data ,,
1100 data gg
1110 read a,b$,c(1)
1120 read a (i, j+k)
1130 readx
1140 read a,
1150 read
1160 input "name";n$
1170 input p$+":";a,b(1)
1180 input "name",n$
1190 input a$
1200 input a
1210 input a,
1220 input #1,a,b
1230 input#1,a
1240 input#f,a$(1)
1250 input#1
1260 print
1270 ?
1280 ? @10,"x"
1290 print @p,a$
1300 print a;b,c;
1310 print ;;a,,
1320 print "a"b
1330 print spc(3);tab(5);"x"
1340 print spc ( n ) tab(n+1)
1350 print:print
1360 print tab
1370 print spc(1,2)
1380 lprint a,b
1390 lprint
1400 lprint @10,a
1410 print a$=b$
1420 print (a$=b$)
1430 print a (1, 2)
1440 print a< >b
1450 print "abc
1460 print "a:b"
1470 print time$
1480 print time$(0)
1490 print abs ( 1 )
1500 print a bs(1)
1510 print a$+1
1520 print#1,a;b
1530 print #1, "x" , a$
1540 print#1,spc(3)
1550 print#1,a;
1560 print#1,a,,
1570 print #1
1580 open "f" for input as #1
1590 open "f" for output as #1
1600 open "f" for append as 2
1610 open "f" as 1
1620 open f$ as n
1630 open "f" for random as 1
1640 open "f"
1650 close
1660 close 1
1670 close 1,2
1680 close #1
1690 close 1,
1700 field #1,10 as a$,20 as b$
1710 field 1,w*2 as a$
1720 field #1,10) as a$
1730 )
1740 field #1,as a$
1750 field 1,10 as a$(1)
1760 field #1,10 as a
1770 field #1
1780 field #1,10:print x
1790 :PRINTX
1800 field 1,las as a$
1810 field 1,1+ as a$
1820 get #1
1830 get 1,5
1840 get #f,r
1850 put #1
1860 put 1,2
1870 get #1,
1880 lset a$=b$
1890 rset a$(1)=b$
1900 lset a$=
1910 rset a$=1
1920 lset a=1
1930 kill "f"
1940 kill f$+".bas"
1950 exec &hc000
1960 exec a+1
1970 kill 1
1980 exec
1990 dim a(10),b$(2,3)
2000 dim a(n)
2010 dim a (1 , 2)
2020 dim a(1),
2030 dim a(1),b
2040 dim a
2050 dims=1
2060 dim a(10)
2070 a(i)=1
2080 erase a(1),b(1)
2090 erase a$(i)
2100 erase a(1),
2110 erase a
2120 def fna(x)=x*2
2130 def fn a (x) = x
2140 deffnab(x)=x+y
2150 def fna$(x)=x$
2160 def fna=1
2170 def fna(x,y)=x
2180 def fnabcdef(x)=x
2190 def fna()=1
2200 def usr=&hc000
2210 def usr = a
2220 def usr1=&hc000
2230 poke &hc000,0
2240 poke a,b
2250 out 1,2
2260 key 1,"run"
2270 key n,k$
2280 poke 1
2290 key 1,2
2300 wait 1,2
2310 wait 1,,3
2320 wait 1,2,3
2330 wait 1,
2340 wait 1
2350 wait 1,2,
2360 wait 1,,
2370 if a then print a:input b
2380 if a then close #1
2390 if a then dim a(1),
2400 +&hff+abs(2)
2410 2
2420 . 5
2430 e 5
2440 .
2450 .e3
2460 e+5
2470 e-5
2480 .2.3
2490 e
2500 d5
2510 
2520 進数エラー[1G ]
2530 進数エラー[ZZ]
2540 進数エラー[Y]
2550 進数エラー[ZZ]
2560 進数エラー[ZZ]
2570 x=a+
2580 x=a*/b
2590 x=a---b
2600 x=a and
2610 if a= then 20
2620 x=a--b
2630 x=a*-b
2640 x=-a^2
2650 x=a-+1
2660 x=+a
2670 x=+5
2680 x=(a
2690 x=a(
2700 x=a()
2710 x=a(1,)
2720 x=a=b=c
2730 if a<b<c then 20
2740 if a$=b$=c$ then 20
2750 if a$=1 then 20
2760 x=not a and b
2770 x=not a=b
2780 x=nota
2790 x=amodb
2800 x=not -a
2810 x=a< >b
2820 x=a$
2830 x=errx
2840 x$=""
2850 x$=a$+1
2860 x$=a$+b$+c$
2870 x=len("a:b")
2880 if a$="then" then 10
2890 x=a b+1 2
2900 x=a$
2910 x=not -a
2920 x=a b(i)+c
2930 if a$=b$ then 20
2940 x=abs(-1)
2950 x=abs (1)
2960 x=asc(1)
2970 x$=chr$(a$)
2980 x=abs(1,2)
2990 x=point(1)
3000 x$=dski$(0,1)
3010 x$=mid$(b$)
3020 x=dskf(1,2,3)
3030 x=fna(1,2)
3040 x=dskf(1)
3050 x=dskf(1,2)
3060 x$=mid$(b$,2)
3070 x$=mid$(b$,2,3)
3080 x=point(1,2)
3090 x=point step(1,2)
3100 x$=string$(5,"*")
3110 x$=string$(5,42)
3120 x$=dski$(0,1,2)
3130 x=peek 100
3140 x=peek(100)+1
3150 x=fna(1)
3160 x=fna
3170 x$=fna$(1)
3180 x=fre(0)
3190 x=fre(a$)
3200 x=usr(1)
3210 x$=usr(a$)
3220 x$=usr(1)
3230 x=usr(a$)
3240 x=time
3250 x=err
3260 x=erl
3270 x=csrlin
3280 x$=inkey$
3290 x=err(1)
3300 x=a bs(1)
3310 x=abs x
3320 x=a bs(1)
3330 x=abs x
3340 x=fna(1)
3350 x$=fna$(1)
3360 goto 100
3370 go to 100
3380 g o t o 100
3390 goto100
3400 goto 100 200
3410 
3420 goto 100 : cls
3430 goto 100 'back
3440 goto 1 00
3450 
3460 goto 100 a b:cls
3470 goto 100 "a: b"
3480 goto
3490 goto x
3500 cls:goto
3510 gosub 100
3520 gosub 100 x
3530 gosub 100:return
3540 gosub x
3550 go sub 100
3560 return
3570 return 100
3580 if a=1 then 100
3590 if a then 100 else 200
3600 if a<b<c then 20
3610 if a then 100 print
3620 if a then 1 00
3630 if a then b=1:c=2
3640 if a then 100:b=2
3650 if a then b=1::c=2:
3660 if a goto 100
3670 if a goto 100:b=2
3680 if a then
3690 if a print
3700 if a) then 10
3710 if then 10
3720 if a then 10 'x else 20
3730 if a then b=1 c
3740 C
3750 if a then goto
3760 if a= then 20
3770 if a$=1 then 20
3780 if a then b=1+
3790 if a then 10 else goto
3800 if a then b=1 else c=2:d=3
3810 if a then 10 else 20 30
3820 
3830 if a then 10 else goto 20
3840 if a then 10 else 20:cls
3850 if a then if b then 10 else 20
3860 if a then 10 else
3870 if a$="then" then 10
3880 if a$="goto" goto 10
3890 if a then b$="elsewhere"
3900 if a then b$="it's":c=1
3910 if a then 10 "x  y"
3920 if a$="x y"+ then 10
3930 if a=len("a then b") then 10
3940 if a go to 100
3950 if a g o t o 100 else 200
3960 if a go to 100:b=1
3970 if ago to 100
3980 on x goto 10,20
3990 on x gosub 10 , 20 , 30
4000 on x goto ,20,,30
4010 on x goto
4020 on x gosub
4030 on x+1 goto 10:cls
4040 on x goto 10 20
4050 on goto 10
4060 on x) goto 10
4070 on x+ goto 10
4080 on x
4090 on x) gosub 10
4100 on x) goto 10
4110 on (x gosub 10,20
4120 on error goto 100
4130 on error go to 100 x
4140 on error gosub 100
4150 on error goto
4160 on error
4170 on error goto 0
4180 on error goto 00
4190 if e then on error goto 0
4200 goto 0
4210 resume
4220 resume next
4230 resume 0
4240 resume 100
4250 resume 05
4260 restore
4270 restore 100
4280 run
4290 run 100
4300 run "prog"
4310 run "prog",r
4320 run a$+"2" , r
4330 run 100,r
4340 end
4350 cls
4360 new
4370 cont
4380 menu
4390 stop
4400 tron
4410 troff
4420 cls end
4430 cls:stop:end
4440 endx=1
4450 e n d
4460 goto 30
4470 if a then 40 x
4480 3 BASIC行70は存在しません
4490 1 シンタックスエラー[40 GOSUB X]
4500 10 変数[GOSUB]はどこからも参照されていません
4510 
4520  	
4530 :
4540 :::
4550 :
4560 'x
4570 '
4580 rem a:b
4590 rem
4600 : rem x : ' y
4610 ' it's "quoted" 月 ｱ 	 tab
4620 ' back`quote
4630 rem 
4640 ' x  	 
4650 :
4660 00 :
4670 x
4680 : x
4690 :
4700 
4710 ' `
4720 
4730 )
4740 +
4750 
4760 
4770 x=
4780 
4790 x=
4800 
4810 x=
4820 
4830 x=
4840 
4850 
4860 
4870 
4880 x=
4890 
4900 a
4910 
4920 2
4930 .5
4940 . 5
4950 .
4960 .2.3
4970 e5
4980 e 5
4990 e+5
5000 e-5
5010 .e3
5020 e
5030 d5
5040 
5050 
5060 
5070 
5080 00
5090 
5100 
5110 
5120 '
5130 list 100
5140 list 100-200
5150 list -200
5160 list 100-
5170 list -
5180 list 100 - 200
5190 delete 10-20
5200 llist 10-
5210 llist -
5220 list 999:llist 5
5230 list
5240 llist
5250 delete
5260 list 100 200
5270 list 1 00
5280 list 100-200-300
5290 list l
5300 list l,100
5310 list l , 100
5320 listl,100
5330 llist l
5340 llist l,100
5350 list v
5360 llist v
5370 list v,a
5380 listv,a
5390 list  v , a b
5400 llist v,a$
5410 llist v,a$(1)
5420 list v,a(i)
5430 list v,a:list l
5440 list l,
5450 list v,
5460 list l,a
5470 list v,1
5480 list v,a(
5490 auto
5500 auto 100
5510 auto 100,10
5520 auto ,10
5530 auto 100,
5540 auto ,
5550 auto 100 10
5560 renum
5570 renum 1000
5580 renum 1000,10
5590 renum ,10
5600 renum 100,
5610 renum 100,a
5620 cload
5630 cload?
5640 cload "f"
5650 cload?"f"
5660 cload ? "f"
5670 cload a$
5680 cload:cload?
5690 csave "f"
5700 csave a$+"1"
5710 cload 1
5720 csave
5730 csave 1
5740 cload*a
5750 cload * ab
5760 csave*a
5770 csave *abc
5780 cload*a:csave*a
5790 cload*a$
5800 csave*a$
5810 cload*
5820 csave*
5830 cload*1
5840 load "f"
5850 load "f",r
5860 load a$+"x" , r
5870 save "f"
5880 save "f",a
5890 merge "f"
5900 merge f$
5910 load "f",a
5920 save "f",r
5930 load "f",
5940 load
5950 save
5960 merge
5970 load 1
5980 bload "f"
5990 bload "f",&hc000
6000 bload "f",,r
6010 bload "f",&hc000,r
6020 bload "f",
6030 bload "f",,
6040 bload "f",r
6050 bload "f",r,r
6060 bload
6070 bload "f",,x
6080 bsave "f",&hc000,&h100
6090 bsave "f" , s , n
6100 bsave "f",&hc000
6110 bsave "f"
6120 bsave "f",1,2,3
6130 files
6140 files 1
6150 files n+1
6160 lcopy
6170 lcopy 2
6180 lfiles 1
6190 lfiles
6200 files "a"
6210 name "a" as "b"
6220 name a$ as b$
6230 name"a"as"b"
6240 name "a","b"
6250 name "a" as
6260 name "a" as 1
6270 dsko$(1,2,3)
6280 dsko$ ( d , t , s )
6290 dsko$(1,2,3
6300 dsko$(1,2,3,4)
6310 dsko$ 1,2,3
6320 error 5
6330 error e+1
6340 error 5:cls
6350 error
6360 error "x"
6370 if a then load "f",r
6380 if a then cload*b
6390 if a then list 100-200 else auto
6400 if a then renum 100,
6410 if a then list
6420 if a then auto 100,
6430 if a then dsko$(1,2,3
6440 if a then cls else auto 100,
6450 load "0a ff"
6460 load "zz"
6470 16進数エラー[ZZ]
6480 name "0a" as "1g"
6490 16進数エラー[1G]
6500 bsave "x",0,1
6510 16進数エラー[X]
6520 cload?"&h1"
6530 16進数エラー[&H1]
6540 save "-12"
6550 merge "1.5"
6560 10進数エラー[1.5]
6570 load "zz"
6580 3 BASIC行990は存在しません
6590 10 変数[A()]はどこからも参照されていません
6600 9 変数[B()]はどこからも代入されていません
6610 9 変数[Z]はどこからも代入されていません
6620 :auto 100,
6630 :auto ,
6640 :dsko$(1,2,3
6650 :dsko$(1,2,3,4)
6660 :renum 100,
6670 :dsko$ 1,2,3
6680 :list
6690 :lfiles
6700 :bsave "f",1
6710 :auto 100,10
6720 + 2 to 5
6730 +2
6740 " e1
6750 MMLエラー[
6760 TALK文エラー[
6770 pset (10,20)
6780 pset step (1,1),3
6790 pset(x,y),c
6800 preset (1,2)
6810 preset step(1,2)
6820 preset (1,2),3
6830 pset (1)
6840 paint (1,1)
6850 paint (1,1),2,3
6860 paint step(1,1),,3
6870 paint (1,1),2,
6880 line -(100,100)
6890 line step(1,1)-step(2,2)
6900 line (0,0)-(10,10),,bf
6910 line (0,0)-(10,10),1,b
6920 line (0,0)-(10,10),c,bf
6930 line (0,0)-(10,10),,b:cls
6940 line (0,0)-(10,10),bf
6950 line (0,0)-(10,10),,bx
6960 line (0,0),(10,10)
6970 line (0,0)
6980 circle (10,10),5
6990 circle (10,10),5,,,,1
7000 circle step (1,1),r,c,s,e,a
7010 circle (10,10),5,1,2,3,
7020 circle (10,10),5,,,,,
7030 circle (10,10)
7040 circle (10,10),
7050 screen
7060 screen 1,2,3
7070 screen ,,3
7080 screen 1,2
7090 screen 1,2,
7100 screen 1,2,:cls
7110 color
7120 color 1,2,
7130 color ,,3
7140 color 1,2,3,4
7150 palet
7160 palet 1,2
7170 palet 1
7180 locate 1,2,3
7190 locate ,2
7200 locate @1,2
7210 locate
7220 locate 1,2,
7230 console 0,25,0,1,0
7240 console ,,,,
7250 console
7260 console 1,2,3,4,5,6
7270 clear
7280 clear 300
7290 clear 300,&hc000
7300 clear ,&hc000
7310 clear 300,
7320 clear 300,:cls
7330 width
7340 width 40
7350 width 80,25
7360 width 40,
7370 width 40,25,1
7380 roll
7390 roll 1
7400 roll ,,y
7410 roll 1,2,y
7420 roll 1,2
7430 roll ,,z
7440 get@ (0,0)-(15,15),a
7450 get (0,0)-(15,15),a
7460 get @ step(0,0)-step(15,15),ab
7470 get@ (x,0)-(15,15),a
7480 get@ (0,0)-(15,15),a$
7490 get@ (0,0)-(15,15),a(1)
7500 get@ (0,0),a
7510 get #1,2
7520 get 1
7530 put@ (0,0),a,pset
7540 put (0,0),a
7550 put@ (0,0),a,xor
7560 put@ (0,0),a,and
7570 put@ (0,0),a,or
7580 put@ (0,0),a,preset
7590 put@ step(1,1),a,pset
7600 put@ (0,0),a$
7610 put@ (0,0),a$,xor
7620 put@ (0,0),a,not
7630 put@ (0,0),a(1)
7640 put #1,2
7650 kanji (0,0),,"abc"
7660 kanji step(0,0),1,a$
7670 kanji (0,0),1,"a","b" "c"
7680 kanji (0,0),1,&h3441 &h3442,&h3443
7690 kanji (0,0),1,
7700 kanji (0,0),1
7710 sound 1,2
7720 sound a,b
7730 bgm 1
7740 sound 1
7750 bgm
7760 play
7770 play "o4cde"
7780 play "c","d","e","f","g","a"
7790 play "c","d","e","f","g","a","b"
7800 play ,,"c"
7810 play ,,,,,
7820 play a$,,b$+"c"
7830 play "zz"
7840 play "c","zz","yy"
7850 play "o4"+"c"
7860 play "zz"+"c"
7870 if a then play "zz"
7880 play "zz":cls
7890 play 1
7900 play "c":print "zz"
7910 play "zz":a$="yy"
7920 play:print "zz"
7930 print "zz":play "yy"
7940 play "zz":print "yy"
7950 talk "f2ka"
7960 talk "zz"
7970 talk ""
7980 talk a$ b$
7990 talk a$,,b$
8000 talk "f2ka",
8010 talk "f2ka" "zz","yy"
8020 talk "f2ka":a$="zz"
8030 talk
8040 talk 1
8050 talk
8060 a$="zz"
8070 play "c"+
8080 a$="zz"
8090 talk "f2ka"+
8100 print "zz"
8110 play "zz",a$+
8120 print "zz"
8130 10 1 シンタックスエラー[10 PLAY "C"+]
8140 30 1 シンタックスエラー[30 TALK "F2KA"+]
8150 50 5 MMLエラー[ZZ]
8160 50 6 TALK文エラー[YY]
8170 a$="  1g"
8180 進数エラー[1G]
8190 a$=" 	1g  "
8200 進数エラー[1G  ]
8210 a$="1 g"
8220 進数エラー[1 G]
8230 a$="12 34"
8240 a$="1g
8250 進数エラー[1G]
8260 a$=""
8270 a$=""
8280 a$="  f2 ka "
8290 a$="f2ka: c d h"
8300 a$="t1 20"
8310 a$="zz"
8320 a$="zz":b$="cde"+"x"
8330 a=len("1.5")+len("-4")
8340 進数エラー[1.5]
8350 a$="o4c"
8360 進数エラー[O4C]
8370 a$="o=b+;"
8380 a$="f2ka:o=b*;"
8390 a$="zz"+"v=a+;"
8400 a=len("o=b+;")
8410 a$="o=b;c"
8420 data 1 g, 2,f f
8430 進数エラー[1G]
8440 data "  1 g ",ff
8450 進数エラー[1 G ]
8460 data - 1 2, +5
8470 進数エラー[+5]
8480 data "",f2ka
8490 data c d e, z z
8500 data o=a+;
8510 data z z,"zz"
8520 play "zz"
8530 play "cde",,"o4"+"c","x"
8540 play "v=a+;"
8550 talk "f2"+"ka"
8560 talk "f2ka:zz"
8570 play "cde":a$="zz":talk "f2ka":b$="zz"
8580 play "cde"
8590 play "zz"
8600 play "cde"+
8610 talk "f2ka","m1a"+
8620 a$="zz"
8630 進数エラー[ZZ]
8640 進数エラー[ZZ]
8650 進数エラー[X]
8660 進数エラー[ZZ]
8670 進数エラー[ZZ]
8680 進数エラー[O4C]
8690 
8700 f
8710 進数エラー[1F]
8720 進数エラー[ZZ]
8730 進数エラー[F2KA:ZZ]
8740 進数エラー[
8750 a ff
8760 34
8770 abcdefABCDEF
8780 	
8790 g
8800 ,
8810 2 x
8820 進数エラー[
8830 
8840 .5
8850 -2
8860 e3
8870 -
8880 
