100 talk " - 1 2 "
105 goto 100:return
106 priprint #-1,a
116 read a,b$,c(1)
121 print "a1b2c3"
221 erae a
231 talk "sgn(1)"
232 IF A TA THEN 10 ELSE 20 30
233 list 100
243 if a$="goto" goto 10:circle (100,100),50,1
253 daa "abc",1
353 let
363 print "fna(1)":lprint a$
368 if a$<b$ or c>=d then print "x" else print "y":erase a
378 return 100
388 cload *a
393 進数エラー[1.5]
394 datpa "  1 g ",ff
494 ' notfe
499 gosub 100
509 data not (a=b)
510 palet 1,2:a(1,2)=b(3)*-c+not d
515 :ST
525 on x goto 2242,58986
625 a$="num_value"
635 print spc(1,(1,2)
735 circle (100,100),50,1
745 def fna(x)=x*2
755 cls:end
765 cload*
770 ERAE A(1),
771 if a then 1.0 else 20:cls
781 play "c":print "zz"
791 a$="  f2 ka "
801 def usr1=&hc000
811 10進数エラー[1.5]
821 talk "f2ka:c;;d"
822 $="MMLエラー":input #-1,a$
832 delete
833 bsave "f",&100
843 talk "usr(1)"
853 kill "x"
953 if a then play "zz"
963 :cls:end
964 lset a$=b$
974 x=+a
984 error 5
1084 close #1:kanji 1
1094 data "  12","1 2 "
1194 on error
1199 merge
1299 DEF FN F(X)=X*2
1309 16進数エvラー[ZZ]
1310 menu
1320 talk "f2k":a$="zz":gosub 3772:return
1325 for i
1335 stop
1336 ekxec &h100
1346 (load "f"
1356 read a,ba,ba,ba,b$,c(1):if x$="y" then k=k+1:goto 3052
1366 data usr(1)
1376 open "f" for input as #1
1386 DATA "NUM_VALUELUE",1
1391 input "q";a,b$$$
1396 talk "YY"
1406 play " to 1"
 1416  gcolor 1,2,3
1426 print "MMLエラー[ZZ]"
1436 talk "f2ka" "zz","yy"
1446 let a=b*2+c/3-int(d)
1451 a$="inkey$"

1466 print "err"
1566 a$="f2ka
1571 roll y1,2,y
1581 if a then 100 print
1591 X$=FNA$(1)
1601 for a$=1 to 2
1611 a$="sin(a$)"
1621 a$="abcde"de"de"
1626 get @(0,0)-(7,7),a%:bsave "d",&h100,&h200
1636 paint (1,1),2,333
1641 for i=1
1646 進数エラー[O4C]:csave "b"
1746 re 100,10,10
1756 cload "a"
1766 SOUND 1,2
1776 input#11
1876 TALK "B"
1881 goto100
1981 let$="x"
1986 era+se a
2086 if a then b$="elsewhere"
2091 .e3
2096 talk "wo"
2106 data "strig(1)",1
2116 X=A BS(1)
2126 a$="ab"ab"ab"abc"
2226 3 BASIC行990は存在しません
2236 .5
2237 play "zz":a$="yy":field #1,10 as a$
2242 GET 1
2252 a$="a"
2262 a=
2362 error 5
2372 ac	d "
2382 merge "m"
2392 e d
2492 get #1,2
2497 then
2507 circle step (1,1),r,c,s,e,a
2517 play "]"
2617 LINE (0,0)-(10,10),1,B
2622 :PRINTX
2627 a=len("a:b")
2637 アa$="a"
2647 put @(0,),a%
2657 run a$+"2" ,r
2662 a$="not"
2667 :
2668 print a;b,c;
2768 data gg:data hh:rem a remark:goto 9
2773 )
2778 x=ti<me
2878 if a then print a:input b:cload *a
2888 dsko$(1,2,3
2889 csave "b"
2899 list vz,1
2909 進数エラー[F2KA:ZZ]
2919 dim a (1 , 2)
2929 print#1,a;b

2944 files 1
2949 renum 100,10,10
2944 x=not -a-a
3050 3 BASIC行0は存在しません

3052 rem a remark:goto 9
3062 nxt:delete 10-20
3067 m+2
3072 TALK "NOT A=B"
3082 get @(0,0)-(7,7),a%:llist v
3182 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
3192 put @(0,0),a%:csave *a
3202 INE (0,0),(10,10)
3212 exec:list v
3312 a$="fn$(1)"
3322 on error goto 2929
3332 if ago to 100
3342 put 1,2
3442 print spc(3);tab(5);"x":then
3452 print "	c	d ":circle (100,100),50,1
3462 if a=1 then 100
3463 line -(100,100)
3473 total=tot+1:tota=2
3483 erase a
3493 LPRINT A$
3593 print "abcdef"
3603 p"
3703 restore 635:run 463575757
3704 print ;;a,,
3714 d1 g ",ff
3724 print "len(a$)"
3725 a$="cde":console 0,24,0
3730 erase ak(1),
locate 1,2:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3740 clear 300
3750 .5
3760 lset a$=b$
3761 input #-1,a$
3760 play "str_value"
3772 run
3782 prhint time$(0)
3792 GET #1
3892 
3902 if 5a then 1 00
3907 bload "f",r:print a;b$,tab(3);spc(2)
3917 FOR
3927 ON X+ GOTO 10
3928 talk "MMLエラー[ZZ"
 3933  merge "m"
4033 :list 10-20
4034 cont
4035 dim a(1),b
4040 field #1,10 as a$,20 as b$
4050 FOR I=1 T N STEP 2:S=S+A(I):NEXT I
4051 on k+1 gosub 1626,61966,3332
4151 x=dskf(1)
4152 talk "st_dim":list 10-20
4153 then
4158 list -200:lprint a$
4168 on error goto 1451
4169 delete
4170 2
4270 data MMLエラー[ZZ]:poke &hfa00,peek(&hfa01)
4280 talk "fna"
4380 pset (a,b)3
4390 on x goto 4380,1084
4490 data "",f2ka
4500 pset (a,b),3
