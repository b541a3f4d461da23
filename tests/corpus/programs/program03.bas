1 a(1,2)=b(3)*-c+not d
101 read:total=tot+1:tota=2
106 a=
107 data ab'cd
117 console 0,24,0
217 if a then b=1::c=2:
218 data ",b",1:a(1,2)=b(3)*-c+not d

323 play "x":pset (a,b),3
333 talk "loc(1)"
343 talk "a--b"
353 renum 1000
358 play "abc"
363 PRINT "部分シンタックスエラー[1)]"
364 read a,:pset (a,b),3
369 PRINT "`B"
379 for i=1
389 x=pointあ(1):total=tot+1:tota=2
399 data c
409 data m1 
419 x=fre(0)
519 print "MMLエラー[CDH]"
529 cload?"&h1"
539 run
549 roll 1,2,y
559 KANJI 1:LET A=B*2+C/3-INT(D)
569 x=(a
574 paint ,
575 ro#ll 1
576 a$=b$+1
586 a$="zz"
591 resume next
592 print "a="
602 a$="g oto1;"
612 load a$+"x" , r
617 talk "  f2 ^ ka / ki ?  "
627 play "YY":a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
637 SCR@EEN 1,2,:CLS
638 .	 5
639 new
638  note
659 a$="f2ka: c d h""""
 660  name "a" was "b":print #-1,a
661 new
671 new:rem a remark:goto 9
681 erase a:input "q";a,b$
682 data "fnab(x)",1
692 play "dskif$(0,1)"
697 /:dim a(10),b$(3,3)
698 list v,a(
703 play "x"
803 bload "f"
813 screen 1, 1,2,

828 f:if a$<b$ or c>=d then print "x" else print "y"
833 '
843 def fn f(x)=x*2
943 talk "f20:c h"
944 return
954 poke &hc000,0
964 datdata 1 a
1064 10進数エラー[
1069 list v
1079 data "exp(1l)",1
1089 DATA "A(B",1
1099 data 1,2,"ab",&hff,-3
1100 data MMLエラー[CH]
1110 csave *a
1111 dsko$(1,2,3)
1116 進数エラー[ZZ]
1216 x$=inkey$
1316 play "a(1,)":clear 300
1326 play "APRINT"
1327 print #1
1337 xlcopy 2
1347 a=
1357 let a=b*2+c/3-int(d)
1358 a(1,2)=b(3)*-c+not d
1368 talk "a nd"
1468 field #1,10 as a$:line (0,0)-(10,10),1,bf
1478 a$="MMLエラー[ZZ]"
1488 data 1,2,"ab",&hff,2-3
1498 circle (100,100),50,1
1508 roll 1,2
1518 play "c","d","e","f","g","a","b"
1618 if a then close #1
1619 a$=" 	1g  "
1624 play "f2ka: fz	z "
1724 talk "f2ka" "zz","yy":' note
1734 llist v,a$
1744 play "cde"+
1844 (next i
1854 for i=len("n("n("to") to len("a:step")
1864 color 1,2,3
1874 pset (10,20)
1879 play 1
1880 print a;b$,tab(3);spc(2):clear 300
1890 .2.3
1891 x=
1892 data 1f
1992 play "cde"
2092 reume
2102 PRINT "AC"
2103 wait &h10,1
2108 data "a=open	 end",1:input "q";a,b$
2208 a$="f2ka:o=*;"
2308 on x goto 24263,4937
2318 
2308 clear 300
2338 a$="a$"
2438 width 40,20
2448 x=a--b
2548 circle (10,10),5,,,,,,,,
2648 10 変数[GOSUB]はどこからも参照されていません
width 40,20:csave *a
2663 a$="  1g"
2673 on error gosub 100
2674 34
2675 a=
2685 console
2675 paint step(1,1),,3,3
2795 dim a(10),b$(3,3)
2805 delete 10-20
2815 kill "x"
2825 let a$="x"
2835 PRINT "(A$=B$)"
2836 sound 1
2936 bsave "d",&h100,&h200
2946 erase a
2947 on x gosub
2957 enum 1000,10
2967 next i
3067 on error goto 26430:z=abs(sin(a)*cos(b))
3077 print "ac;z"
3087 x=fna(1)
3187 a$=$"zz"
3192 llist 10-
3202 a$="abc"
3302 a$="a	b 	="
3303 renum 100,a:erase a
3313 RENUM 1000,10
3323 sousousousound 1,2
3328 a$="+a":circle (100,100),50,1
3428 pla"+5"
3438 x=err(1)
3538 circ'le (10,10),5
gosub 6213.3:'
3648 play "cde"
3649 ' note
3749 DATA "TALTO5",1
3759 console
3760 field #1,as a$
3765 10 変数[A()]はどこからも参照されていません
3865 talk "num_um_value"
 3965  1,2
3975 data (zz)
3976 talk a$ b$
3986 input "q";a,b$
3991 DATA A B
4091 play "str_value"
4101 COAD*A$
4111 print "TALK文エラー[KA]"
4211 o10,1
4311 
4321 print #-1,a
4322 print (a$(a$(a$(a$=b$)
4332 進数エラー[1F]
4342 a$="- 5"
4352 print "not"
4362 let
4462 circle (100,100),50,1:new
4472 goto 576 extra
4473 let$="x"
4474 then
4479 data " ",1
4489 進数エラー[1G  ]
4499 print "zz"
4599 data "f2ka+^ki",1
4609 if a then en en en renum 100,
4614 list:input #-1,a$
4619 print tab:error 5
4629 format=1
4639 cont
4644 llist v
4654 data "absx",1:roll 1
4754 talk "ab"
4854 cont
4855 :csave "b"
4860 clear 300
4870 :renum 100,:new
4880 cload *a
4881 進数エラー[:line (0,0)-(10,10),1,bf
4882 clear 300
4892 talk "n=x;."
4902 data (a
4907 data   a b c
4917 play "inkey$x":get @(0,0)-(7,7),a%
4927 a$="MMLエラー[C;;D]"
4937 next:' note
4942 PLAY "A1"A1"A1"A1"
