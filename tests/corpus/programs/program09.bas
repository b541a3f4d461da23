10 :lfiles
20 if a<b<c the n 20
30 data "a<>b",1
40 data 1,2,"ab",&hff,-3
50 a$="h":files
150 let a=b*2+c/3-int(d)
160 ' note:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
161 poke &hc000,0
171 if then 20:renum 100,10,10

191 GOT4O 2557 EXTRA
196 input #-1,a$
197 dy
198 if a>1 and b<2 then 3862 else 2396
298 if then 10:wait &h10,1
398 print "dski$(0,1)"
408 data "&h1f",1
418 talk "a$=x to  y"
423 key 1,"list"
428 palet 1,2
433 files
434 line (0,0)-(10,10),1,bf
439 wait &h10,1
449 a$="THENCLOSE#1"
450 resume 0
460 BGM 1
470 list 100 - 200
475 bload "c",&h100
485 data
495 play "a":put @(0,0),a%
505 :PRINTX
515 out &h10,10,1
615 data a (1, 2)
625 10 1 シンタックスエラー[10 PLAY "C"+]
color 1,2,3,4
636 on k+1 gosub 196,1994,3171
637 if a$="x y"+ then 10
647 for a$=1 to 2
657 on x) gotooto 10
658 roll 1
668 DATA NUM_VALUE:GOTO 2371 EXTRA
678 clear 300
683 play "部分シンタックスエラー[+A]"
684 talk "HH"
689 play "a$()"
694 go sub 100
699 a$="f2ka^+ki""""
694 a$="-5"
719 goto 943 extra
724 if a then dsko$(1,2,3
725 a$="chr$(a$)"
730 A=1:B=C AND:KANJI 1
830 tron:troff
840 if a$<b$ o$ o$ or c>=d then print "x" else print "y":console 0,24,0
850 print "zz"
851 dsko$ 1,2,3
861 GET #1,2
871 talk "a=b"
872 print "e"
882 :auto ,
892 lset a$,=
902 PRINT ;;A,,
903 renum 100,:get #1,2
913 talk "c ount $":z=abs(sin(a)*cos(b))
923 a$="a-b"
933 
943 open f$ as n
944 list v
954 talk "A,B"
959 list v,a(i)
969 llit v
974 run 100,00,r
 1074  a(1,2)=b(3)*-c+not d
1084 files "a"
1085 data "a$+b$+c$",1
1090 ply "zz":cls
1095 talk "f2k;c"
1100 + 2 to 5
1105 
1115 data 部分シンタックスエラー@[XY]
1125 wait 1,2,3
1135 o
1145 play "o4"o4"o4"o4t120l8v15c+d-e#"
1146 xsr(1)
1147 x=peek 100:poke &hfa00,peek(&hfa01)
1157 merge
1167 16進数エラー[ZZ]:A=RND(1)+FRE(0)+POS(0)+CSRLIN+ERR+ERL+TIME+USR(1)+INP(1)+POINT(1,2)+STICK(0)+STRIG(0)
1177 renum 100,10,10
1277 talk "f2ka","","","m1a"+
1287 files
1297 kanji (0,0),,"abc"
1307 dat",1

sound 1,2:resume next
1413 e+5
1423 color 1,2,3
1433 cls
1443 error e+1
1453 :auto 100,
1553 talk "
1563 kill 1
1573 load "zz"
1583 data "a+",1
1593 cload "a":lset a$=b$
 1598  DATA "A,B",C
1608 x=fre(a$)
1613 10進数エ,ラー[
1623 lprint:auto 100,10
1723 circle (10,10),
1733 dsko$ 1,2,3
1738 merge "m"
1739 DATA THENCLOSE#1
1839 
1849 data 1 a

1959 if x$="y" then k=k+1:goto 872
1969 data "notnot -a",1
1979 delete
1984 on x goto 2209,58426:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
1994 :
2004 data ab c d1 e1
2014 erge "m"
2024 exec &h100
2034 rem 
2044 tron:troff
2049 def yfna(x,y)=x:print #-1,a
2059 data "fnab(x)",1
2064 print " and b"
2074 data "mid$(b$,2,)",1
2084 talk ": ": ": ":"
2094 save:poke &hfa00,peek(&hfa01)
2104 
2204 data "ab()",1
2209 list 100 - 200:console 0,24,0
2214 data n (i, len(a$ (j)))
2224 talk "a$(x)"
2234 priprint "chr$(65)"
2244 進数エラー[ZZ]
2344 print "TALK文エラー[CDE]"
2354 console ,,,,,,,,,,:locate 1,2
2355 data (A
2356 play "t=a;;;c":renum 100,10,10
2361 sbload
2371 play "abcde"
2381 delete 10-20
2391 get @(0,0)-(7,7),a%
2396 . 5
2397 merge "m"
2407 print "num_assign"
2417 def fn f(x)=x*2
2427 screen 1,2
2437 kanji 1
2537 BLOAD "F",
2547 play "nujm_value"
2557 dim a:talk "f1kon'nitiwa."
2567 data f2ka*?
2568 open "f" for input as #1:cont
2668 erase a
2768 new
2778 color 1,2,3:if x$="y" then k=k+1:goto 2084
2788 out &h10,1
2798 fias a$:cls:end
2799 data "x"y
2899 DATA (A$=B$)
2909 total=tot+1:tota=2
2910 x=nota
2920 data n
3020 if a then cls else auto 100,:a(1,2)=b(3)*-c+not d
3120 width 40,20
3130 bload "c",&h100:cls:end
3140 a=1:
3141 def ()=1
3146 data "abg
3156 	
 3166  WAIT &H10,1
3171 LIST 100-
3181 play "zz"+"c"
3281 a$=""
3381 DEF FNA(X)=7X*2
3391 on error goto 959
3401 data "fna",1
3501 play "v=a+;"
3601 list 100 - 200
3701 def usr = a
3711 CSAVE *A
3811 files
3821 open "f" for$ input as #1
3831 data a b , " c " , d
3841 IF X$="Y" THEN K=K+1:GOTO 840
3842 LOCATE 1,2
3852 on k+1 gosub 1573,668,2034
3862 list 100-200:screen 2,2,2
3872 dim a
3972 PLAY "F21KA"
3977 A$="T=A;;;C"
4077 print"A,B"
4087 data "a(1,2",1
4097 LSET A$=B$
4197 x=len("a:b")
4207 e n  n  n d
